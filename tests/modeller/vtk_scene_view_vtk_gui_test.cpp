/*
 * Exercises the VTK view in real windows, from the scene data handed to show_scene to the boxes,
 * labels and arrows it reports as drawn. Model points are projected to widget positions and
 * clicked there, so a pick travels the user's path through the question, the deletion and the
 * redrawn scene. Questions are answered by a process-wide modal runner that a test sets before
 * clicking and resets afterwards. The probe is the tests' way to look inside the view.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QMouseEvent>
#include <QOpenGLWidget>
#include <QPushButton>
#include <QTest>

#include "base/modal_gui.h"
#include "modeller/model_fixture.h"
#include "modeller/scene_view_gui.h"
#include "modeller/slab_visualizer_gui.h"
#include "support/qt_printers.h"
#include "support/recording_dialogs_gui.h"
#include "support/render_folder.h"

using namespace corvalen::modeller;
using namespace corvalen::modeller::testing;

namespace {

Scene3DProbe& probe_of(Scene3DView* view) {
  auto* probe = dynamic_cast<Scene3DProbe*>(view);
  EXPECT_TRUE(probe);
  return *probe;
}

// A model with a column above and one below the slab at B2, a capital there, a beam and every
// overlay on.
ModelState overlay_model() {
  // The last argument asks for more than the default state; the overlay switches and loads below
  // are then set by hand, as no window is there to do it.
  ModelState state = built_state(GeometryInputs{}, stacked_columns_at_b2(), true);
  Overlays& o = state.view.overlays;
  o.punch_areas = o.trib_areas = o.control_areas = o.loads = o.wd_wl = true;
  // Overlay selections hold record ids, so they are taken from the record and not from its row or
  // label.
  o.selected_trib_grids = o.selected_control_grids = {state.records.columns[1].id};
  state.view.wd = 5;
  state.view.wl = 2;
  return state;
}

// Finds a box by its six bounds within 1e-9, since computed edges such as 5 - 0.15 need not be
// equal to the last bit. The result points into the scene passed in, which must outlive it; null
// means no match.
const DrawnBox* drawn_at(const DrawnScene& drawn, const std::array<double, 6>& bounds) {
  for (const DrawnBox& box : drawn.boxes) {
    bool same = true;
    for (std::size_t k = 0; k < 6; ++k) same = same && std::abs(box.bounds[k] - bounds[k]) < 1e-9;
    if (same) return &box;
  }
  return nullptr;
}

// One question answered Yes through the modal seam, kept for a look.
QStringList& asked() {
  static QStringList questions;
  return questions;
}
int answer_yes(QDialog& dialog) {
  // A reference cast throws for a dialog that is not a message box, so an unexpected dialog cannot
  // be answered unnoticed.
  auto& box = dynamic_cast<QMessageBox&>(dialog);
  asked() << box.text();
  return QMessageBox::Yes;
}

// A shown window with the default grid and automatic columns and beams. The members initialise in
// order: the recorder before the window, and view3d last because it is taken from the window.
struct RealWindow {
  corvalen::testing::RecordingDialogs dialogs;
  SlabVisualizer window;
  QWidget* view3d = window.scene_view()->widget();

  RealWindow() {
    window.findChild<QCheckBox*>("auto_columns")->setChecked(true);
    window.findChild<QCheckBox*>("auto_beams")->setChecked(true);
    window.resize(1366, 768);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.update_visualization();
    QApplication::processEvents();
  }
  Scene3DProbe& probe() { return probe_of(window.scene_view()); }
  // A click on the 3D view where a model point is drawn; the pick's callback follows on the event loop.
  void click_at(const Point3& p) {
    // The position depends on the current camera, so it is projected anew at each click. An ASSERT
    // below leaves this method but not the calling test.
    const std::optional<QPoint> at = probe().widget_point(p);
    ASSERT_TRUE(at);
    ASSERT_TRUE(view3d->rect().contains(*at));
    QTest::mouseClick(view3d, Qt::LeftButton, {}, *at);
    QApplication::processEvents();
  }
};

}  // namespace

TEST(VtkSceneView, DrawsEveryBoxWithItsBoundsAndColour) {
  std::unique_ptr<Scene3DView> view(make_vtk_scene_view(nullptr));
  view->widget()->resize(900, 500);
  view->widget()->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(view->widget()));
  const Scene3D scene = build_scene3d(overlay_model());
  view->show_scene(scene);
  QApplication::processEvents();

  const DrawnScene drawn = probe_of(view.get()).drawn();
  // Comparing the counts first matters because the loop looks for scene boxes among the drawn ones
  // and would miss a surplus drawn box.
  ASSERT_EQ(drawn.boxes.size(), scene.boxes.size()) << "every record a box of its own";
  for (const SceneBox& box : scene.boxes) {
    const DrawnBox* found = drawn_at(drawn, box.bounds);
    ASSERT_TRUE(found) << "a box of kind " << int(box.kind) << " for record " << box.record;
    EXPECT_EQ(found->color.rgb(), box.color.rgb());
    EXPECT_EQ(found->opacity, box.opacity);
  }
  // Both columns at B2: dark green over the slab, dark red under it.
  const DrawnBox* above = drawn_at(drawn, {4.85, 5.15, 3.8, 4.2, 0.2, 3.2});
  const DrawnBox* below = drawn_at(drawn, {4.85, 5.15, 3.8, 4.2, -3, 0});
  ASSERT_TRUE(above && below);
  EXPECT_EQ(above->color, QColor(0, 100, 0));
  EXPECT_EQ(below->color, QColor(139, 0, 0));

  // The order counts in the comparison: texts of the label sets first, then the single texts.
  QStringList texts;
  for (const SceneLabels& set : scene.labels) texts << set.texts;
  for (const SceneText& text : scene.texts) texts << text.text;
  EXPECT_EQ(drawn.labels, texts) << "every label drawn";
  EXPECT_TRUE(drawn.labels.contains("CP1"));
  // Six slabs with 25 × 20 = 500 arrows each make 3000.
  EXPECT_EQ(drawn.arrow_count, 3000u) << "25 x 20 on each 5 m x 4 m slab";
  EXPECT_EQ(drawn.glyph_actors, 1) << "one glyph actor";
  EXPECT_TRUE(drawn.axes);

  // The next scene replaces this one: fewer boxes, none left over.
  const Scene3D plain = build_scene3d(built_state(GeometryInputs{}));
  view->show_scene(plain);
  const DrawnScene again = probe_of(view.get()).drawn();
  // Without columns, beams or overlays, the six slabs of the default grid remain.
  EXPECT_EQ(again.boxes.size(), 6u);
  EXPECT_EQ(again.arrow_count, 0u);
  EXPECT_EQ(again.glyph_actors, 0);
  EXPECT_TRUE(drawn_at(again, {10, 15, 4, 8, 0, 0.2}));
}

TEST(VtkSceneView, APickAtAProjectedCentreDeletesThatRecord) {
  RealWindow w;
  asked().clear();
  // The runner is global, so it is reset after the click to keep later dialogs from being answered
  // Yes.
  corvalen::set_modal_runner(answer_yes);
  // The top face of the beam along X on Y line 2, first span.
  w.click_at({2.5, 4.0, 0.2});
  corvalen::set_modal_runner(nullptr);
  EXPECT_EQ(asked(), QStringList{"Delete beam B4 at (0.00, 3.80)?"});
  const ModelRecords& records = w.window.model().records();
  ASSERT_EQ(records.beams.size(), 16u);
  EXPECT_EQ(records.beams[3].x_start, 5.0) << "the former B5 is B4";
  // Six slabs, twelve columns and sixteen remaining beams make 34 boxes.
  EXPECT_EQ(w.probe().drawn().boxes.size(), 6u + 12u + 16u) << "the scene redrawn without it";

  // The confirmation is shown over the new scene and leaves after three seconds.
  QElapsedTimer shown;
  shown.start();
  // A snapshot of the moment; the loop below asks the probe afresh to notice the removal. It gives
  // up after six seconds, so a message that stays fails the test instead of hanging it.
  DrawnScene drawn = w.probe().drawn();
  EXPECT_EQ(drawn.transient_text, "Beam deleted. Click on another beam to delete.");
  EXPECT_EQ(drawn.transient_color, QColor(0, 128, 0));
  while (!w.probe().drawn().transient_text.isEmpty() && shown.elapsed() < 6000) QTest::qWait(50);
  EXPECT_TRUE(w.probe().drawn().transient_text.isEmpty()) << "removed";
  // The timer starts a little after the message appeared, so slightly less than three seconds is
  // accepted.
  EXPECT_GE(shown.elapsed(), 2800);
  EXPECT_TRUE(w.dialogs.messages.empty());
}

TEST(VtkSceneView, AMissIsReportedAndADragOnlyTurnsTheView) {
  RealWindow w;
  asked().clear();
  corvalen::set_modal_runner(answer_yes);
  w.click_at({2.5, 2.0, 0.2});  // a slab's top face away from every beam
  EXPECT_TRUE(asked().isEmpty());
  DrawnScene drawn = w.probe().drawn();
  EXPECT_EQ(drawn.transient_text,
            "No beam or column or capital selected. Click on a beam or column or capital to delete.");
  EXPECT_EQ(drawn.transient_color, QColor(255, 0, 0));

  // Pressed on a beam, released elsewhere: the camera turns and nothing is picked.
  const QPoint from = *w.probe().widget_point({7.5, 4.0, 0.2});
  const QPoint to = from + QPoint(60, 20);
  QTest::mousePress(w.view3d, Qt::LeftButton, {}, from);
  // The move is built by hand with no button as its cause but the left one as held, which makes it
  // a drag.
  QMouseEvent move(QEvent::MouseMove, to, w.view3d->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w.view3d, &move);
  QTest::mouseRelease(w.view3d, Qt::LeftButton, {}, to);
  QApplication::processEvents();
  corvalen::set_modal_runner(nullptr);
  EXPECT_TRUE(asked().isEmpty());
  EXPECT_EQ(w.window.model().records().beams.size(), 17u);
  // The same model point now projects to another pixel, which proves that the camera moved.
  EXPECT_NE(*w.probe().widget_point({7.5, 4.0, 0.2}), from) << "the view turned";
}

TEST(VtkSceneView, RendersTheWindowToAPicture) {
  const QString folder = corvalen::testing::render_folder();
  // Pictures are written when a render folder is configured; otherwise the test is reported as
  // skipped before any window opens.
  if (folder.isEmpty()) GTEST_SKIP() << corvalen::testing::kRenderSkipNote;
  RealWindow w;
  w.window.model().records().add_capital({0, {}, 10, 4, 1, 1, 1, 1, 0.3});
  w.window.update_visualization();
  w.dialogs.messages.clear();
  QTest::mouseClick(w.window.findChild<QPushButton*>("show_punch_areas"), Qt::LeftButton);
  w.click_at({2.5, 2.0, 0.2});  // a miss: the red message
  QApplication::processEvents();
  auto* gl = qobject_cast<QOpenGLWidget*>(w.view3d);
  ASSERT_TRUE(gl);
  // The framebuffer picture holds the 3D view alone, while grabbing the window adds the controls
  // around it.
  EXPECT_TRUE(gl->grabFramebuffer().save(folder + "/modeller_3d_picking.png"));
  EXPECT_TRUE(w.window.grab().save(folder + "/modeller_window_picking.png"));
}
