/*
 * Turns the model state into a flat list of plan items: lines, ellipses, rectangles and texts in
 * scene units. PlanBuilder appends them one by one, scaling record rectangles from metres. Grid
 * lines and their names come first, then span lengths, slabs, columns, capitals and beams, and
 * last the overlays that are switched on, so a view that draws in list order puts later shapes
 * over earlier ones. Items made from a record carry its place in its list, the others -1.
 */
#include "modeller/plan_scene.h"

#include "base/number_text.h"

namespace corvalen::modeller {

namespace {

constexpr double S = kPlanScale;
const QPointF kLabelShift(-10, -10);  // labels sit just up and left of a shape's centre

class PlanBuilder {
 public:
  explicit PlanBuilder(PlanScene& scene) : scene_(scene) {}

  void line(PlanItemKind kind, QLineF l, PlanPen pen) {
    PlanItem& item = add(kind, PlanForm::line, -1);
    item.line = l;
    item.pen = pen;
  }
  void ellipse(PlanItemKind kind, QRectF r, PlanPen pen, QColor fill) {
    PlanItem& item = add(kind, PlanForm::ellipse, -1);
    item.rect = r;
    item.pen = pen;
    item.fill = fill;
  }
  // Returns the new item so that record_rect can set its id. The reference holds only until the
  // next item is added, which may move the vector's storage.
  PlanItem& rect(PlanItemKind kind, int record, QRectF r, QColor pen, QColor fill) {
    PlanItem& item = add(kind, PlanForm::rect, record);
    item.rect = r;
    item.pen = PlanPen{pen, 1.0, Qt::SolidLine};
    item.fill = fill;
    return item;
  }
  void text(PlanItemKind kind, int record, QString t, QPointF at) {
    PlanItem& item = add(kind, PlanForm::text, record);
    item.text = std::move(t);
    item.at = at;
  }
  // A rectangle given in metres, with its label at its centre when asked.
  void record_rect(PlanItemKind kind, PlanItemKind label_kind, int record, RecordId id, double x, double y, double w,
                   double h, QColor pen, QColor fill, const QString* label) {
    const QRectF r(S * x, S * y, S * w, S * h);
    // Only the rectangle gets the record's id; the label text keeps 0 and is tied to the record by
    // its place alone.
    rect(kind, record, r, pen, fill).id = id;
    // A null label means that this kind's labels are switched off.
    if (label) text(label_kind, record, *label, r.center() + kLabelShift);
  }

 private:
  PlanItem& add(PlanItemKind kind, PlanForm form, int record) {
    scene_.items.push_back(PlanItem{kind, form, record, 0, {}, {}, {}, {}, {}, {}});
    return scene_.items.back();
  }
  PlanScene& scene_;
};

}  // namespace

PlanScene build_plan_scene(const ModelState& state) {
  PlanScene scene;
  const Grid& grid = state.grid;
  const ModelRecords& rec = state.records;
  const LabelOptions& labels = state.view.labels;
  const Overlays& overlays = state.view.overlays;
  const auto& xs = grid.x_positions();
  const auto& ys = grid.y_positions();
  // Total plan size in metres, taken from the last grid lines; 0 for a grid without lines, where
  // back() would be undefined.
  const double X = xs.empty() ? 0.0 : xs.back();
  const double Y = ys.empty() ? 0.0 : ys.back();
  // Only a capacity estimate, to spare reallocations: four items per grid line (line, bubble,
  // name, span length) and a rectangle with its label per record. The vector still grows if more
  // are added.
  scene.items.reserve(2 * (xs.size() + ys.size()) * 2 + 2 * (rec.slabs.size() + rec.columns.size() +
                                                              rec.capitals.size() + rec.beams.size()) +
                      3 * state.areas.size());
  PlanBuilder b(scene);

  const PlanPen grid_pen{Qt::black, 1.0, Qt::DashDotLine};
  for (double x : xs) b.line(PlanItemKind::grid_line, QLineF(S * x, 0, S * x, S * Y), grid_pen);
  for (double y : ys) b.line(PlanItemKind::grid_line, QLineF(0, S * y, S * X, S * y), grid_pen);

  if (labels.grid) {
    for (std::size_t i = 0; i < xs.size(); ++i) {
      // The bubble is 30 across, so starting 15 before the line centres it there; it begins 5
      // beyond the plan's edge. These offsets are in scene units and do not scale with S.
      b.ellipse(PlanItemKind::grid_bubble, QRectF(S * xs[i] - 15, S * Y + 5, 30, 30), PlanPen{}, Qt::white);
      b.text(PlanItemKind::grid_label, -1, x_line_name(i), QPointF(S * xs[i] - 8, S * Y + 10));
    }
    for (std::size_t j = 0; j < ys.size(); ++j) {
      // Spans -35 to -5, which leaves the same gap of 5 before the plan's edge at x = 0.
      b.ellipse(PlanItemKind::grid_bubble, QRectF(-35, S * ys[j] - 15, 30, 30), PlanPen{}, Qt::white);
      b.text(PlanItemKind::grid_label, -1, y_line_name(j), QPointF(-30, S * ys[j] - 10));
    }
  }
  for (std::size_t i = 0; i < grid.spans_x.size(); ++i) {
    const double L = grid.spans_x[i];
    // 25 * L is half a span at 50 units per metre, 125 for a 5 m span. It is written without S, so
    // it has to be kept in step with kPlanScale. The fixed -20 then shifts the text back by about
    // half its width.
    b.text(PlanItemKind::span_length, -1, fixed(L, 2) + QStringLiteral(" m"), QPointF(S * xs[i] + 25 * L - 20, S * Y + 5));
  }
  for (std::size_t j = 0; j < grid.spans_y.size(); ++j) {
    const double L = grid.spans_y[j];
    b.text(PlanItemKind::span_length, -1, fixed(L, 2) + QStringLiteral(" m"), QPointF(-40, S * ys[j] + 25 * L - 10));
  }

  for (std::size_t k = 0; k < rec.slabs.size(); ++k) {
    const SlabRecord& s = rec.slabs[k];
    // Slab records have no id, hence the 0.
    b.record_rect(PlanItemKind::slab, PlanItemKind::slab_label, int(k), 0, s.x_start, s.y_start, s.len_x, s.len_y,
                  Qt::black, QColor(200, 200, 200), labels.slabs ? &s.label : nullptr);
  }
  for (std::size_t k = 0; k < rec.columns.size(); ++k) {
    const ColumnRecord& c = rec.columns[k];
    const bool above = c.slab_position == SlabPosition::above;
    // Green for columns above the slab, red for those below. The fill's alpha of 100 out of 255
    // lets shapes underneath show through.
    const QColor pen = above ? QColor(0, 255, 0) : QColor(255, 0, 0);
    const QColor fill = above ? QColor(0, 255, 0, 100) : QColor(255, 0, 0, 100);
    // A column stores its centre, so half its size is taken off to get the corner.
    b.record_rect(PlanItemKind::column, PlanItemKind::column_label, int(k), c.id, c.x - c.w / 2, c.y - c.d / 2, c.w, c.d, pen,
                  fill, labels.columns ? &c.label : nullptr);
  }
  for (std::size_t k = 0; k < rec.capitals.size(); ++k) {
    const CapitalRecord& c = rec.capitals[k];
    // A capital stores its reach on each side of (x, y), and the sides may differ: at x = 5 with
    // left 0.6 and right 0.8 the rectangle starts at 4.4 and is 1.4 wide.
    b.record_rect(PlanItemKind::capital, PlanItemKind::capital_label, int(k), c.id, c.x - c.left, c.y - c.bottom,
                  c.left + c.right, c.top + c.bottom, QColor(255, 165, 0), QColor(255, 165, 0, 100),
                  labels.capitals ? &c.label : nullptr);
  }
  for (std::size_t k = 0; k < rec.beams.size(); ++k) {
    const BeamRecord& m = rec.beams[k];
    b.record_rect(PlanItemKind::beam, PlanItemKind::beam_label, int(k), m.id, m.x_start, m.y_start, m.len_x, m.len_y,
                  QColor(0, 0, 255), QColor(0, 0, 255, 100), labels.beams ? &m.label : nullptr);
  }

  const auto area_rect = [](double x, double y, double w, double h) { return QRectF(S * x, S * y, S * w, S * h); };
  // Drawn for every area; unlike the overlays below, this one does not depend on a column
  // selection.
  if (overlays.punch_areas) {
    for (std::size_t k = 0; k < state.areas.size(); ++k) {
      const AreaRecord& a = state.areas[k];
      b.rect(PlanItemKind::punch_area, int(k), area_rect(a.punch_x_start, a.punch_y_start, a.punch_len_x, a.punch_len_y),
             QColor(255, 0, 255), QColor(255, 0, 255, 50));
    }
  }
  // Two separate selections: the first filters both the tributary areas and the load texts, the
  // second only the control areas.
  const ColumnSelection& trib = overlays.selected_trib_grids;
  const ColumnSelection& control = overlays.selected_control_grids;
  if (overlays.trib_areas) {
    for (std::size_t k = 0; k < state.areas.size(); ++k) {
      const AreaRecord& a = state.areas[k];
      if (trib.contains(a.column_id))
        b.rect(PlanItemKind::trib_area, int(k), area_rect(a.trib_x_start, a.trib_y_start, a.trib_len_x, a.trib_len_y),
               QColor(0, 255, 255), QColor(0, 255, 255, 50));
    }
  }
  if (overlays.control_areas) {
    for (std::size_t k = 0; k < state.areas.size(); ++k) {
      const AreaRecord& a = state.areas[k];
      // Takes the same rectangle as the tributary overlay, so a column in both selections gets two
      // overlapping rectangles, told apart by colour.
      if (control.contains(a.column_id))
        b.rect(PlanItemKind::control_area, int(k),
               area_rect(a.trib_x_start, a.trib_y_start, a.trib_len_x, a.trib_len_y), QColor(0, 128, 0),
               QColor(0, 128, 0, 50));
    }
  }
  if (overlays.loads) {
    for (std::size_t k = 0; k < state.areas.size(); ++k) {
      const AreaRecord& a = state.areas[k];
      // Loads follow the tributary selection even while the tributary overlay itself is off.
      if (!trib.contains(a.column_id)) continue;
      // Only the centre is used, moved by a fixed amount so that the two-line text sits roughly
      // around it.
      const QPointF centre = area_rect(a.trib_x_start, a.trib_y_start, a.trib_len_x, a.trib_len_y).center();
      b.text(PlanItemKind::load_text, int(k),
             qformat("Wu = {} kN/m²\nVu = {} kN", fixed(a.wu, 2), fixed(a.vu_kn, 2)), centre + QPointF(-50, -20));
    }
  }
  // A margin of 50 on every side, hence 100 more in width and height. It takes in the bubbles,
  // which reach 35 beyond the plan, and gives an empty grid a 100 by 100 area instead of an empty
  // one.
  scene.fit_rect = QRectF(-50, -50, S * X + 100, S * Y + 100);
  return scene;
}

}  // namespace corvalen::modeller
