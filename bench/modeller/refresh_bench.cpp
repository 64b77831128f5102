// The refresh of an n × n slab frame, phase by phase and whole: automatic columns and beams, a
// capital at every interior intersection, punch sections, tributary areas and loads shown for
// every column (the 3D drawings also the surface loads). Complexity is reported against the number
// of records. One pick in the drawn 3D scene.

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <benchmark/benchmark.h>

#include "base/dialogs_gui.h"
#include "modeller/label_atlas.h"
#include "modeller/pick_target.h"
#include "modeller/plan_scene.h"
#include "modeller/plan_view_gui.h"
#include "modeller/scene3d.h"
#include "modeller/scene_view_gui.h"
#include "modeller/slab_visualizer_gui.h"

using namespace corvalen::modeller;

namespace {

// The VTK view's OpenGL format is set before the application object exists (at static start-up).
const bool surface_format_prepared = (prepare_3d_surface_format(), true);

GeometryInputs grid_inputs(int n) {
  GeometryInputs in;
  in.spans_x = in.spans_y = QString::number(n);
  in.lengths_x = QStringLiteral("5");
  in.lengths_y = QStringLiteral("4");
  in.auto_columns = true;
  in.auto_beams = true;
  return in;
}

// A model as the refresh finds it after the first one: records generated, capitals placed.
ModelState frame_model(int n) {
  ModelState state;
  const GeometryInputs in = grid_inputs(n);
  state.grid = build_model(in, state.records).grid;
  for (int i = 1; i < n; ++i)
    for (int j = 1; j < n; ++j) state.records.add_capital({0, {}, 5.0 * i, 4.0 * j, 1, 1, 1, 1, 0.3});
  state.areas = calculate_areas(attach_capitals(state.records.columns, state.records.capitals), state.grid, AreaInputs{});
  Overlays& o = state.view.overlays;
  o.punch_areas = o.trib_areas = o.loads = true;
  for (const AreaRecord& a : state.areas) o.selected_trib_grids.insert(a.column_id);
  return state;
}

std::int64_t record_count(const ModelState& s) {
  return static_cast<std::int64_t>(s.records.slabs.size() + s.records.beams.size() + s.records.columns.size() +
                                   s.records.capitals.size());
}

void BM_ModelBuilder(benchmark::State& state) {
  ModelState model = frame_model(static_cast<int>(state.range(0)));
  const GeometryInputs in = grid_inputs(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(build_model(in, model.records));
  state.SetComplexityN(record_count(model));
}

void BM_ColumnAreas(benchmark::State& state) {
  const ModelState model = frame_model(static_cast<int>(state.range(0)));
  for (auto _ : state)
    benchmark::DoNotOptimize(
        calculate_areas(attach_capitals(model.records.columns, model.records.capitals), model.grid, AreaInputs{}));
  state.SetComplexityN(record_count(model));
}

void BM_PlanSceneDescription(benchmark::State& state) {
  const ModelState model = frame_model(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(build_plan_scene(model));
  state.SetComplexityN(record_count(model));
}

void BM_PlanSceneDrawing(benchmark::State& state) {
  const ModelState model = frame_model(static_cast<int>(state.range(0)));
  const PlanScene plan = build_plan_scene(model);
  InteractiveGraphicsView view;
  view.resize(1000, 400);
  // Between two refreshes the event loop polishes the new items, as it does in the program.
  for (auto _ : state) {
    view.show_scene(plan, model.grid);
    QApplication::processEvents();
  }
  state.SetComplexityN(record_count(model));
}

void BM_Scene3DDescription(benchmark::State& state) {
  const ModelState model = frame_model(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(build_scene3d(model));
  state.SetComplexityN(record_count(model));
}

bool has_display() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// Every label of the 3D scene (slabs, columns, beams, capitals, grid lines and loads).
std::vector<LabelText> scene_labels(const ModelState& model) {
  const Scene3D scene = build_scene3d(model);
  std::vector<LabelText> labels;
  for (const SceneLabels& set : scene.labels)
    for (const QString& text : set.texts) labels.push_back({text, Qt::black});
  for (const SceneText& text : scene.texts) labels.push_back({text.text, text.color});
  return labels;
}

// The labels drawn into a fresh atlas.
void BM_LabelAtlas(benchmark::State& state) {
  const ModelState model = frame_model(static_cast<int>(state.range(0)));
  const std::vector<LabelText> labels = scene_labels(model);
  for (auto _ : state) benchmark::DoNotOptimize(build_label_atlas(labels, 12));
  state.counters["labels"] = static_cast<double>(labels.size());
  state.SetComplexityN(record_count(model));
}

// The labels before and after a deletion relabels the beams, placed in turn into one atlas.
void BM_LabelAtlasAfterADeletion(benchmark::State& state) {
  ModelState model = frame_model(static_cast<int>(state.range(0)));
  const std::vector<LabelText> before = scene_labels(model);
  model.records.remove_beam(0);
  const std::vector<LabelText> after = scene_labels(model);
  LabelAtlas atlas;
  atlas.place(before);
  bool flip = false;
  for (auto _ : state) benchmark::DoNotOptimize(atlas.place((flip = !flip) ? after : before));
  state.SetComplexityN(record_count(model));
}

// The 3D scene of the frame: boxes, overlays and every label (or none), with the surface loads
// (their labels and the arrows, as many as the bound allows) when asked.
ModelState drawn_model(benchmark::State& state, bool labels, bool surface_loads = false) {
  ModelState model = frame_model(static_cast<int>(state.range(0)));
  model.view.overlays.wd_wl = surface_loads;
  model.view.wd = 5;
  model.view.wl = 2;
  if (!labels) {
    model.view.labels = {false, false, false, false, false};
    model.view.overlays.loads = false;
  }
  return model;
}

struct ShownView {
  Scene3DView* view = make_vtk_scene_view(nullptr);
  ShownView() {
    view->widget()->resize(1000, 400);
    view->widget()->show();
    QApplication::processEvents();
  }
  ~ShownView() { delete view->widget(); }
};

bool needs_display(benchmark::State& state) {
  if (has_display()) return false;
  state.SkipWithError("needs OpenGL: run under xvfb-run with QT_QPA_PLATFORM=xcb");
  return true;
}

// Building the VTK actors and rendering one frame of the same scene again: a refresh that keeps
// what is drawn.
void draw_3d(benchmark::State& state, bool labels, bool surface_loads = false) {
  if (needs_display(state)) return;
  const ModelState model = drawn_model(state, labels, surface_loads);
  const Scene3D scene = build_scene3d(model);
  ShownView shown;
  for (auto _ : state) {
    shown.view->show_scene(scene);
    QApplication::processEvents();
  }
  state.SetComplexityN(record_count(model));
}

void BM_Scene3DDrawing(benchmark::State& state) { draw_3d(state, true); }
void BM_Scene3DDrawingBoxesOnly(benchmark::State& state) { draw_3d(state, false); }
void BM_Scene3DDrawingWithSurfaceLoads(benchmark::State& state) { draw_3d(state, true, true); }

// A refresh after a deletion: every later label changes, one box fewer; the two scenes alternate.
void BM_Scene3DDrawingAfterADeletion(benchmark::State& state) {
  if (needs_display(state)) return;
  ModelState model = drawn_model(state, true);
  const Scene3D before = build_scene3d(model);
  model.records.remove_beam(0);
  const Scene3D after = build_scene3d(model);
  ShownView shown;
  bool flip = false;
  for (auto _ : state) {
    shown.view->show_scene((flip = !flip) ? after : before);
    QApplication::processEvents();
  }
  state.SetComplexityN(record_count(model));
}

// The first drawing of the scene, into a view that has drawn nothing yet.
void BM_Scene3DFirstDrawing(benchmark::State& state) {
  if (needs_display(state)) return;
  const ModelState model = drawn_model(state, true);
  const Scene3D scene = build_scene3d(model);
  for (auto _ : state) {
    state.PauseTiming();
    auto shown = std::make_unique<ShownView>();
    state.ResumeTiming();
    shown->view->show_scene(scene);
    QApplication::processEvents();
    state.PauseTiming();
    shown.reset();
    state.ResumeTiming();
  }
  state.SetComplexityN(record_count(model));
}

// One pick: the surface point under a pixel of the drawn frame, and the record whose box holds it.
void BM_Pick(benchmark::State& state) {
  if (needs_display(state)) return;
  const ModelState model = drawn_model(state, true);
  ShownView shown;
  shown.view->show_scene(build_scene3d(model));
  QApplication::processEvents();
  auto* probe = dynamic_cast<Scene3DProbe*>(shown.view);
  const BeamRecord& beam = model.records.beams[model.records.beams.size() / 2];
  const std::optional<QPoint> at = probe->widget_point(
      {beam.x_start + beam.len_x / 2, beam.y_start + beam.len_y / 2, model.grid.thickness});
  if (!at) {
    state.SkipWithError("the beam is not in view");
    return;
  }
  std::optional<PickTarget> target;
  for (auto _ : state) {
    const std::optional<Point3> point = probe->surface_point(*at);
    if (point) target = find_pick_target(model.records, model.grid.thickness, *point);
    benchmark::DoNotOptimize(target);
  }
  if (!target) state.SkipWithError("the pick found no record");
  state.SetComplexityN(record_count(model));
}

// Stands in for the 3D view where only the rest of the refresh is timed.
class NoView : public QWidget, public Scene3DView {
 public:
  QWidget* widget() override { return this; }
  QString component_name() const override { return QStringLiteral("none"); }
  void show_scene(const Scene3D&) override {}
  void enable_point_picking(std::function<void(const Point3&)>, const QString&, double) override {}
  void show_transient_message(const SceneText&) override {}
  void remove_transient_message() override {}
};

class SilentDialogs : public corvalen::Dialogs {
 public:
  void message(QWidget*, corvalen::MessageKind, const QString&, const QString&, Qt::TextFormat) override {}
  QString save_file_name(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
};

void refresh_window(benchmark::State& state, Scene3DViewFactory make_view) {
  SilentDialogs silent;
  corvalen::set_dialogs(&silent);
  const int n = static_cast<int>(state.range(0));
  {
    SlabVisualizer window(std::move(make_view));
    const GeometryInputs in = grid_inputs(n);
    window.findChild<QLineEdit*>("spans_x")->setText(in.spans_x);
    window.findChild<QLineEdit*>("spans_y")->setText(in.spans_y);
    window.findChild<QLineEdit*>("lengths_x")->setText(in.lengths_x);
    window.findChild<QLineEdit*>("lengths_y")->setText(in.lengths_y);
    window.findChild<QCheckBox*>("auto_columns")->setChecked(true);
    window.findChild<QCheckBox*>("auto_beams")->setChecked(true);
    for (int i = 1; i < n; ++i)
      for (int j = 1; j < n; ++j) window.model().records().add_capital({0, {}, 5.0 * i, 4.0 * j, 1, 1, 1, 1, 0.3});
    Overlays& o = window.model().view().overlays;
    o.punch_areas = o.trib_areas = o.loads = true;
    window.resize(1366, 768);
    window.show();
    window.update_visualization();
    for (const AreaRecord& a : window.model().areas()) o.selected_trib_grids.insert(a.column_id);
    for (auto _ : state) {
      window.update_visualization();
      state.PauseTiming();
      QApplication::processEvents();  // polish and paint, as the event loop does after a refresh
      state.ResumeTiming();
    }
    state.SetComplexityN(record_count(window.model().state()));
  }
  corvalen::set_dialogs(nullptr);
}

// The whole refresh but the VTK drawing (the 3D description is still built).
void BM_UpdateVisualizationWithout3DView(benchmark::State& state) {
  refresh_window(state, [](QWidget* parent) {
    auto* view = new NoView;
    view->setParent(parent);
    return view;
  });
}

void BM_UpdateVisualization(benchmark::State& state) {
  if (!has_display()) {
    state.SkipWithError("needs OpenGL: run under xvfb-run with QT_QPA_PLATFORM=xcb");
    return;
  }
  refresh_window(state, make_vtk_scene_view);
}

#define MODELLER_GRIDS Arg(3)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN)

BENCHMARK(BM_ModelBuilder)->MODELLER_GRIDS;
BENCHMARK(BM_ColumnAreas)->MODELLER_GRIDS;
BENCHMARK(BM_PlanSceneDescription)->MODELLER_GRIDS;
BENCHMARK(BM_PlanSceneDrawing)->MODELLER_GRIDS;
BENCHMARK(BM_Scene3DDescription)->MODELLER_GRIDS;
BENCHMARK(BM_LabelAtlas)->MODELLER_GRIDS;
BENCHMARK(BM_LabelAtlasAfterADeletion)->MODELLER_GRIDS;
BENCHMARK(BM_Scene3DDrawing)->MODELLER_GRIDS;
BENCHMARK(BM_Scene3DDrawingBoxesOnly)->MODELLER_GRIDS;
BENCHMARK(BM_Scene3DDrawingWithSurfaceLoads)->MODELLER_GRIDS;
BENCHMARK(BM_Scene3DDrawingAfterADeletion)->MODELLER_GRIDS;
BENCHMARK(BM_Scene3DFirstDrawing)->MODELLER_GRIDS;
BENCHMARK(BM_Pick)->Arg(3)->Arg(20)->Arg(40)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UpdateVisualizationWithout3DView)->MODELLER_GRIDS;
BENCHMARK(BM_UpdateVisualization)->MODELLER_GRIDS;

}  // namespace
