/*
 * Describes the model in three dimensions as flat lists of boxes, label sets, single texts and
 * arrows, in metres with z = 0 at the slab underside and z = thickness at its top. build_scene3d
 * walks the records once per kind, then adds the grid names and the overlays that are switched on.
 * The box functions fix where each member sits in height, and the arrow functions keep the number
 * of surface load arrows within a cap. Nothing is kept between calls.
 */
#include "modeller/scene3d.h"

#include <cmath>

#include "base/math_guard.h"
#include "base/number_text.h"

namespace corvalen::modeller {

namespace {

constexpr double kArrowLift = 0.05;   // m above the top face
constexpr double kLabelLift = 0.1;    // m above the top face
constexpr double kPlateDepth = 0.01;  // m: overlay plates just under the top face

// How many arrows fit along one side of a slab: from half a step inside its low edge, short of its
// far edge. A double, so no side overflows the count.
double step_count(double length, double step) {
  // A side of 2 with step 0.5 gives ceil(3.5) = 4 arrows, at 0.25, 0.75, 1.25 and 1.75. A side of
  // half a step or less gives none, and so does a NaN result.
  const double count = std::ceil((length - step / 2) / step);
  return count > 0 ? count : 0.0;
}

// `count` values from half a step past `start`.
std::vector<double> steps(double start, double count, double step) {
  std::vector<double> values;
  // The count becomes an int only here, through checked_int, before it sizes the vector.
  const int n = checked_int(count);
  values.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) values.push_back(start + step / 2 + i * step);
  return values;
}

// Appends to the scene it refers to, which must outlive it. Finish filling the set returned by
// labels() before calling labels() again, because appending another set can move the earlier ones
// in memory.
class SceneBuilder {
 public:
  explicit SceneBuilder(Scene3D& scene) : scene_(scene) {}

  // Bounds are pairs of low and high values in the order x, y, z.
  void box(BoxKind kind, int record, std::array<double, 6> bounds, QColor color, double opacity) {
    scene_.boxes.push_back(SceneBox{kind, record, bounds, color, opacity});
  }
  SceneLabels& labels(LabelKind kind) {
    scene_.labels.push_back(SceneLabels{kind, {}, {}, 12});
    return scene_.labels.back();
  }

 private:
  Scene3D& scene_;
};

// Points and texts are parallel lists, so they must grow together: text i belongs to point i.
void add_label(SceneLabels& set, Point3 at, QString text) {
  set.points.push_back(at);
  set.texts << std::move(text);
}

// Each slab is counted on its own with the rounding that places its arrows, so the total matches
// what surface_load_arrow_starts will produce.
double arrow_count(const std::vector<SlabRecord>& slabs, double step) {
  double total = 0;
  for (const SlabRecord& s : slabs) total += step_count(s.len_x, step) * step_count(s.len_y, step);
  return total;
}

}  // namespace

BoxBounds beam_box(const BeamRecord& m, double t) {
  // The top is level with the slab's and the depth h includes the slab: t = 0.2 and h = 0.6 give z
  // from -0.4 to 0.2.
  return {m.x_start, m.x_start + m.len_x, m.y_start, m.y_start + m.len_y, t - m.h, t};
}

BoxBounds column_box(const ColumnRecord& c, double t) {
  const bool above = c.slab_position == SlabPosition::above;
  // With t = 0.2 and h = 3 a column above runs from 0.2 to 3.2 and any other from -3 to 0, so
  // neither enters the slab.
  return {c.x - c.w / 2, c.x + c.w / 2, c.y - c.d / 2, c.y + c.d / 2, above ? t : -c.h, above ? t + c.h : 0};
}

BoxBounds capital_box(const CapitalRecord& c) {
  // Hangs from the slab underside. The four reaches are measured separately from the centre, so
  // the box need not be symmetrical.
  return {c.x - c.left, c.x + c.right, c.y - c.bottom, c.y + c.top, -c.h, 0};
}

double surface_load_arrow_step(const std::vector<SlabRecord>& slabs) {
  constexpr double cap = static_cast<double>(kMaxSurfaceLoadArrows);
  double dense = kSurfaceLoadArrowStep;
  const double full = arrow_count(slabs, dense);
  // Within the cap the standard spacing is used unchanged.
  if (!(full > cap)) return dense;
  // The count falls with the spacing: the narrowest spacing that keeps to the cap, by bisection
  // between one too dense and one sparse enough (a bounded search for slabs of any size).
  double sparse = dense * std::sqrt(full / cap);
  // The count goes roughly with 1/step², so four times the cap suggests twice the spacing.
  // Rounding up on each side can still leave that estimate over the cap, hence the doubling.
  for (int k = 0; k < 64 && arrow_count(slabs, sparse) > cap; ++k) sparse *= 2;
  // Throughout, dense stays over the cap while sparse keeps the last spacing found within it,
  // which is why sparse is returned.
  for (int k = 0; k < 60; ++k) {
    const double mid = (dense + sparse) / 2;
    (arrow_count(slabs, mid) > cap ? dense : sparse) = mid;
  }
  return sparse;
}

std::vector<Point3> surface_load_arrow_starts(const SlabRecord& s, double thickness, double step) {
  std::vector<Point3> starts;
  const std::vector<double> xs = steps(s.x_start, step_count(s.len_x, step), step);
  const std::vector<double> ys = steps(s.y_start, step_count(s.len_y, step), step);
  starts.reserve(xs.size() * ys.size());
  for (double x : xs)
    for (double y : ys) starts.push_back({x, y, thickness + kArrowLift});
  return starts;
}

Scene3D build_scene3d(const ModelState& state) {
  Scene3D scene;
  SceneBuilder b(scene);
  const ModelRecords& rec = state.records;
  const LabelOptions& show = state.view.labels;
  const Overlays& overlays = state.view.overlays;
  const double t = state.grid.thickness;
  // Each area can add up to three plates: punch, trib and control.
  scene.boxes.reserve(rec.slabs.size() + rec.capitals.size() + rec.columns.size() + rec.beams.size() +
                      3 * state.areas.size());

  for (std::size_t k = 0; k < rec.slabs.size(); ++k) {
    const SlabRecord& s = rec.slabs[k];
    // The index k travels with the box and ties it to its record, as it does for the other kinds
    // below.
    b.box(BoxKind::slab, int(k), {s.x_start, s.x_start + s.len_x, s.y_start, s.y_start + s.len_y, 0, t},
          css::lightgrey, 0.7);
  }
  if (show.slabs) {
    SceneLabels& set = b.labels(LabelKind::slab);
    for (const SlabRecord& s : rec.slabs) add_label(set, {s.x_start + s.len_x / 2, s.y_start + s.len_y / 2, t / 2}, s.label);
  }

  for (std::size_t k = 0; k < rec.capitals.size(); ++k) {
    const CapitalRecord& c = rec.capitals[k];
    b.box(BoxKind::capital, int(k), capital_box(c), css::orange, 0.8);
    // Capitals get one text each, not a shared label set like the other members.
    if (show.capitals) scene.texts.push_back(SceneText{c.label, Point3{c.x, c.y, -c.h / 2}, 12, Qt::black});
  }

  // Null means the labels are off. The set is created before the loop, so it exists even when
  // there are no columns.
  SceneLabels* column_labels = show.columns ? &b.labels(LabelKind::column) : nullptr;
  for (std::size_t k = 0; k < rec.columns.size(); ++k) {
    const ColumnRecord& c = rec.columns[k];
    const BoxBounds box = column_box(c, t);
    b.box(BoxKind::column, int(k), box, c.slab_position == SlabPosition::above ? css::darkgreen : css::darkred, 1.0);
    // Elements 4 and 5 are the z bounds, so the label sits at mid-height on either side of the
    // slab: 1.7 for a box from 0.2 to 3.2.
    if (column_labels) add_label(*column_labels, {c.x, c.y, (box[4] + box[5]) / 2}, c.label);
  }

  SceneLabels* beam_labels = show.beams ? &b.labels(LabelKind::beam) : nullptr;
  for (std::size_t k = 0; k < rec.beams.size(); ++k) {
    const BeamRecord& m = rec.beams[k];
    b.box(BoxKind::beam, int(k), beam_box(m, t), css::blue, 0.8);
    if (beam_labels)
      add_label(*beam_labels, {m.x_start + m.len_x / 2, m.y_start + m.len_y / 2, t - m.h / 2}, m.label);
  }

  // The names stand at -0.5 m in the other direction, at the level of the slab underside.
  if (show.grid) {
    SceneLabels& xs = b.labels(LabelKind::grid_x);
    for (std::size_t i = 0; i < state.grid.x_positions().size(); ++i)
      add_label(xs, {state.grid.x_positions()[i], -0.5, 0}, x_line_name(i));
    SceneLabels& ys = b.labels(LabelKind::grid_y);
    for (std::size_t j = 0; j < state.grid.y_positions().size(); ++j)
      add_label(ys, {-0.5, state.grid.y_positions()[j], 0}, y_line_name(j));
  }

  const auto plate = [](double x, double y, double w, double h, double z0, double z1) {
    return std::array<double, 6>{x, x + w, y, y + h, z0, z1};
  };
  if (overlays.punch_areas) {
    for (std::size_t k = 0; k < state.areas.size(); ++k) {
      const AreaRecord& a = state.areas[k];
      b.box(BoxKind::punch_area, int(k),
            plate(a.punch_x_start, a.punch_y_start, a.punch_len_x, a.punch_len_y, t - kPlateDepth, t), css::magenta, 0.5);
    }
  }
  // Both selections hold column ids, so they are matched against an area's column_id and not its
  // index.
  const ColumnSelection& trib = overlays.selected_trib_grids;
  const ColumnSelection& control = overlays.selected_control_grids;
  if (overlays.trib_areas) {
    for (std::size_t k = 0; k < state.areas.size(); ++k) {
      const AreaRecord& a = state.areas[k];
      if (trib.contains(a.column_id))
        b.box(BoxKind::trib_area, int(k),
              plate(a.trib_x_start, a.trib_y_start, a.trib_len_x, a.trib_len_y, t - kPlateDepth, t), css::cyan, 0.5);
    }
  }
  if (overlays.control_areas) {
    // Uses the same rectangle as the trib plate but one plate depth lower, so the two do not
    // coincide when both are on: for t = 0.2 trib takes 0.19 to 0.20 and control 0.18 to 0.19.
    for (std::size_t k = 0; k < state.areas.size(); ++k) {
      const AreaRecord& a = state.areas[k];
      if (control.contains(a.column_id))
        b.box(BoxKind::control_area, int(k),
              plate(a.trib_x_start, a.trib_y_start, a.trib_len_x, a.trib_len_y, t - 2 * kPlateDepth, t - kPlateDepth),
              css::darkgreen, 0.5);
    }
  }
  if (overlays.loads) {
    SceneLabels& set = b.labels(LabelKind::loads);
    for (const AreaRecord& a : state.areas) {
      // The load texts follow the trib selection, whether or not the trib plates themselves are
      // shown.
      if (!trib.contains(a.column_id)) continue;
      add_label(set, {a.trib_x_start + a.trib_len_x / 2, a.trib_y_start + a.trib_len_y / 2, t + kLabelLift},
                qformat("Wu = {}\nVu = {}", fixed(a.wu, 2), fixed(a.vu_kn, 2)));
    }
  }
  if (overlays.wd_wl) {
    SceneLabels& set = b.labels(LabelKind::surface_loads);
    SceneArrows arrows{{}, Point3{0, 0, -1}, 0.1, css::red};
    const QString text = qformat("Wd = {}\nWL = {}", fixed(state.view.wd, 2), fixed(state.view.wl, 2));
    // One spacing is found for all slabs together, since the cap applies to their total; a spacing
    // per slab could exceed it.
    const double step = surface_load_arrow_step(rec.slabs);
    for (const SlabRecord& s : rec.slabs) {
      add_label(set, {s.x_start + s.len_x / 2, s.y_start + s.len_y / 2, t + kLabelLift}, text);
      const std::vector<Point3> starts = surface_load_arrow_starts(s, t, step);
      arrows.starts.insert(arrows.starts.end(), starts.begin(), starts.end());
    }
    // The arrows of all slabs go in as one set, sharing direction and colour.
    scene.arrows.push_back(std::move(arrows));
  }
  return scene;
}

}  // namespace corvalen::modeller
