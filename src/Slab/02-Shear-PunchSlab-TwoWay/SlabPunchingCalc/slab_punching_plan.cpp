/*
 * Turns the data of a punching result into pixel positions and paints them. plan_geometry() picks
 * one scale, maps plan millimetres to the view through ToView, claims the room taken by lines and
 * by the column, and then fits the labels around them. paint_plan() measures text with the same
 * font it paints in, so the boxes found match the text drawn, and works from back to front: slab,
 * drop panel, critical sections, column. The geometry keeps its positions uncut; shapes are cut to
 * the reach around the view just before they are drawn.
 */
#include "Slab/02-Shear-PunchSlab-TwoWay/SlabPunchingCalc/slab_punching_plan.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace corvalen::SlabPunchingCalc {

namespace {

constexpr double kStep = 3.0;      // pixels a label moves at a time to find room
constexpr double kReach = 2000.0;  // pixels beyond the view where painted lines are cut
const QColor kSlabBlue(Qt::blue);
const QColor kPanelBlue(Qt::darkBlue);
const QColor kPanelFill(173, 216, 230, 150);
const QColor kSection1(Qt::red);
const QColor kSection2(Qt::darkGreen);
const QColor kColumnGrey(100, 100, 100);

// Plan millimetres, y upward.
struct PlanRect {
  // Here top is the larger y value, the reverse of a QRectF in the view, where top is the smaller
  // one.
  double left, right, bottom, top;
};

// Maps the column centre to the middle of the view and flips y, since view pixels count downward.
// With a view of 800 by 600 and 0.1 pixels per mm, the plan point (1000, 500) lands at (500, 250).
class ToView {
 public:
  ToView(QSizeF view, double scale) : cx_(view.width() / 2), cy_(view.height() / 2), s_(scale) {}
  QPointF operator()(double x, double y) const { return QPointF(cx_ + x * s_, cy_ - y * s_); }
  // The plan's top-left corner goes first: after the flip it has the smaller pixel y, which keeps
  // the QRectF's height positive.
  QRectF rect(const PlanRect& r) const { return QRectF((*this)(r.left, r.top), (*this)(r.right, r.bottom)); }

 private:
  double cx_, cy_, s_;
};

// The sides of a section within the slab, and where its label is wanted: its baseline starting
// 50 mm above the unclipped top-left corner, or, where that would cross the slab's edge, above
// the first point of its top side within the slab.
struct ClippedSection {
  std::vector<QLineF> sides;
  QPointF label_at;
  QPointF label_within;
};

// Cuts the critical rectangle to the slab and keeps the sides that lie on the slab or exactly
// along its edge. A side beyond its slab edge is dropped whole, while the two sides next to it are
// shortened to that edge.
ClippedSection clipped_section(const CriticalRect& c, const PlanRect& slab, const ToView& to_view) {
  const PlanRect r{c.x - c.width / 2, c.x + c.width / 2, c.y - c.height / 2, c.y + c.height / 2};
  ClippedSection section;
  // The stretch shared by rectangle and slab. With a rectangle from -375 to 375 and a slab edge at
  // -250 on the left, the horizontal sides run from -250 to 375 and the left side is left out.
  const double x_from = std::max(r.left, slab.left), x_to = std::min(r.right, slab.right);
  const double y_from = std::max(r.bottom, slab.bottom), y_to = std::min(r.top, slab.top);
  if (x_to - x_from > 0) {
    if (r.top <= slab.top) section.sides.emplace_back(to_view(x_from, r.top), to_view(x_to, r.top));
    if (r.bottom >= slab.bottom) section.sides.emplace_back(to_view(x_from, r.bottom), to_view(x_to, r.bottom));
  }
  if (y_to - y_from > 0) {
    if (r.left >= slab.left) section.sides.emplace_back(to_view(r.left, y_from), to_view(r.left, y_to));
    if (r.right <= slab.right) section.sides.emplace_back(to_view(r.right, y_from), to_view(r.right, y_to));
  }
  section.label_at = to_view(r.left, r.top + 50);
  // The 50 is plan millimetres and grows with the scale; the 4 is pixels, a fixed gap to the right
  // of the slab's edge line.
  section.label_within = to_view(std::max(r.left, slab.left), std::min(r.top, slab.top) + 50) + QPointF(4, 0);
  return section;
}

bool between(double v, double lo, double hi) { return v >= lo && v <= hi; }

// "Slab Edge" stands just inside the slab by an edge that shows in the view: the top-left corner
// when it shows, else along the top, left, bottom or right edge; nowhere when the slab covers
// the whole view.
std::optional<plot::PlacedLabel> slab_label(plot::LabelRoom& room, const plot::TextMeasure& measure,
                                            const QRectF& slab) {
  const QString text = QStringLiteral("Slab Edge");
  const QSizeF size = measure(text);
  const QRectF& a = room.area();
  const bool spans_x = slab.left() < a.right() && slab.right() > a.left();
  const bool spans_y = slab.top() < a.bottom() && slab.bottom() > a.top();
  // Label starts held inside the view: when the slab's left edge is 300 pixels off the view, the
  // text begins 5 pixels from the view's own left side instead of out of sight.
  const double x_in = std::max(slab.left(), a.left()) + 5, y_in = std::max(slab.top(), a.top()) + 20;
  std::vector<QRectF> wanted;
  if (spans_x && between(slab.top(), a.top(), a.bottom()))
    wanted.push_back(plot::baseline_box({x_in, slab.top() + 20}, size));
  if (spans_y && between(slab.left(), a.left(), a.right()))
    wanted.push_back(plot::baseline_box({slab.left() + 5, y_in}, size));
  if (spans_x && between(slab.bottom(), a.top(), a.bottom()))
    wanted.push_back(plot::baseline_box({x_in, slab.bottom() - 8}, size));
  if (spans_y && between(slab.right(), a.left(), a.right()))
    wanted.push_back(plot::baseline_box({slab.right() - 5 - size.width(), y_in}, size));
  // With none of the four edges in view there is no edge to name, and front() below would have no
  // element to return.
  if (wanted.empty()) return std::nullopt;
  // The first clear box wins, so the order of the pushes above is the order of preference. If none
  // is clear, the first one is used as a start and moved sideways in steps.
  for (const QRectF& box : wanted)
    if (room.is_clear(box)) return plot::PlacedLabel{text, room.place(box, {}), false};
  return plot::PlacedLabel{text, room.place(wanted.front(), QPointF(kStep, 0)), false};
}

// A line or a rectangle cut to the reach around the view, so that a plan of huge distances still
// paints quickly; the plan's lines run along x or y, so cutting their ends changes nothing seen.
double cut(double v, double lo, double hi) { return std::isnan(v) ? lo : std::clamp(v, lo, hi); }
// Each end is clamped on its own. In a view 800 wide an x of 50000 becomes 2800, still well
// outside the view, and a NaN becomes the lower limit, because std::clamp cannot order it.
QLineF cut_line(const QLineF& l, QSizeF view) {
  const double lx = -kReach, hx = view.width() + kReach, ly = -kReach, hy = view.height() + kReach;
  return QLineF(cut(l.x1(), lx, hx), cut(l.y1(), ly, hy), cut(l.x2(), lx, hx), cut(l.y2(), ly, hy));
}
// Two opposite corners define the rectangle, so cutting the diagonal cuts all four sides.
QRectF cut_rect(const QRectF& r, QSizeF view) {
  const QLineF diagonal = cut_line(QLineF(r.topLeft(), r.bottomRight()), view);
  return QRectF(diagonal.p1(), diagonal.p2());
}

}  // namespace

PlanGeometry plan_geometry(const std::optional<PlanData>& data, QSizeF view, bool fit_to_slab,
                           const plot::TextMeasure& measure) {
  PlanGeometry g;
  const double W = view.width(), H = view.height();
  plot::LabelRoom room = plot::view_room(view);
  // Without data the function returns before a scale is set, so a caller has to test placeholder
  // before using the other members.
  if (!data) {
    const QString text = texts().text(Language::fa, QStringLiteral("plan_placeholder"));
    const QRectF box = plot::baseline_box(QPointF(std::trunc(W / 2 - 50), std::trunc(H / 2)), measure(text));
    g.placeholder = plot::PlacedLabel{text, plot::kept_inside(box, room.area()), false};
    return g;
  }
  const PlanData& p = *data;
  const double cx = p.cx * 1000, cy = p.cy * 1000;
  // Distances count from the column faces, so half the column is added. With cx 0.5 and slab_l 5
  // the left edge is at -(250 + 5000) = -5250 mm.
  const PlanRect slab{-(cx / 2 + p.slab_l * 1000), cx / 2 + p.slab_r * 1000, -(cy / 2 + p.slab_b * 1000),
                      cy / 2 + p.slab_t * 1000};

  const double widest = std::max(p.crit_rect1.width, p.has_cap ? p.crit_rect2.width : 0.0);
  const double tallest = std::max(p.crit_rect1.height, p.has_cap ? p.crit_rect2.height : 0.0);
  // Half as much again as the largest section plus 500 mm, but at least 3000. A section 750 wide
  // gives 1625, so 3000 applies; the floor gives way once a section is wider than about 1667 mm.
  double extent_w = std::max(1.5 * widest + 500, 3000.0), extent_h = std::max(1.5 * tallest + 500, 3000.0);
  if (fit_to_slab) {
    extent_w = std::max(extent_w, slab.right - slab.left + 1000);
    extent_h = std::max(extent_h, slab.top - slab.bottom + 1000);
  }
  g.extent = QSizeF(extent_w, extent_h);
  // The smaller ratio fits both directions. An extent of 3000 by 3000 in a view of 800 by 600
  // gives 0.24 and 0.18, so 0.18 pixels per mm is used.
  g.scale = std::min(0.9 * W / extent_w, 0.9 * H / extent_h);
  const ToView to_view(view, g.scale);

  g.slab = to_view.rect(slab);
  // For the slab and the drop panel just the edges are claimed, because other labels have to stand
  // inside them; the column below is claimed as a whole.
  room.take_edges(g.slab);
  if (p.has_cap) {
    const PlanRect panel{-(cx / 2 + p.cap_l * 1000), cx / 2 + p.cap_r * 1000, -(cy / 2 + p.cap_b * 1000),
                         cy / 2 + p.cap_t * 1000};
    g.drop_panel = to_view.rect(panel);
    room.take_edges(*g.drop_panel);
  }
  std::vector<ClippedSection> sections{clipped_section(p.crit_rect1, slab, to_view)};
  if (p.has_cap) sections.push_back(clipped_section(p.crit_rect2, slab, to_view));
  for (const ClippedSection& s : sections)
    for (const QLineF& side : s.sides) room.take(side);
  g.column = to_view.rect({-cx / 2, cx / 2, -cy / 2, cy / 2});
  room.take(g.column);

  // Runs after every line and the column have claimed their room, so a section's label also keeps
  // clear of the other section. The unclipped corner is offered first, then the point within the
  // slab.
  for (size_t i = 0; i < sections.size(); ++i) {
    const QString name = i == 0 ? QStringLiteral("Critical Section 1") : QStringLiteral("Critical Section 2");
    const QSizeF size = measure(name);
    const QRectF box =
        room.place({plot::baseline_box(sections[i].label_at, size), plot::baseline_box(sections[i].label_within, size)},
                   QPointF(0, -kStep));
    g.sections.push_back({sections[i].sides, {name, box, false}});
  }
  if (g.drop_panel)
    g.drop_panel_label = room.place_at_baseline(measure, QStringLiteral("Drop Panel"),
                                                g.drop_panel->bottomLeft() + QPointF(0, 15), QPointF(0, kStep));
  g.slab_label = slab_label(room, measure, g.slab);

  const QString column_text = QStringLiteral("Column");
  const QSizeF size = measure(column_text);
  g.column_label.text = column_text;
  // The text needs 2 pixels of clearance left and right and 1 above and below; otherwise it moves
  // outside the column, where paint_plan() draws it black.
  if (size.width() + 4 <= g.column.width() && size.height() + 2 <= g.column.height()) {
    g.column_label.box = plot::placed_box(g.column.center(), size, Qt::AlignCenter);
  } else {
    // Beside the column where there is room: right of it, under it, over it.
    g.column_label_inside = false;
    const QRectF& c = g.column;
    g.column_label.box =
        room.place({plot::placed_box(QPointF(c.right() + 4, c.center().y()), size, Qt::AlignLeft | Qt::AlignVCenter),
                    plot::placed_box(QPointF(c.center().x(), c.bottom() + 3), size, Qt::AlignHCenter | Qt::AlignTop),
                    plot::placed_box(QPointF(c.center().x(), c.top() - 3), size, Qt::AlignHCenter | Qt::AlignBottom)},
                   QPointF(0, kStep));
  }
  return g;
}

void paint_plan(QPainter& p, QSize view, const std::optional<PlanData>& data, bool fit_to_slab) {
  const QFont font = plot::painted_view_font();
  const PlanGeometry g = plan_geometry(data, QSizeF(view), fit_to_slab, plot::font_measure(font));
  // Pen, brush and render hints changed below are undone by restore(), which the early return for
  // the placeholder has to call for itself.
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.fillRect(QRect(QPoint(0, 0), view), Qt::white);
  if (g.placeholder) {
    plot::paint_label(p, *g.placeholder, Qt::black, font);
    p.restore();
    return;
  }
  const QSizeF size(view);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kSlabBlue, 4));
  p.drawRect(cut_rect(g.slab, size));
  if (g.slab_label) plot::paint_label(p, *g.slab_label, kSlabBlue, font);
  if (g.drop_panel) {
    p.setPen(QPen(kPanelBlue, 2));
    // The fill is translucent, so slab lines already painted beneath the panel still show through.
    p.setBrush(kPanelFill);
    p.drawRect(cut_rect(*g.drop_panel, size));
    p.setBrush(Qt::NoBrush);
    if (g.drop_panel_label) plot::paint_label(p, *g.drop_panel_label, kPanelBlue, font);
  }
  for (size_t i = 0; i < g.sections.size(); ++i) {
    const QColor colour = i == 0 ? kSection1 : kSection2;
    p.setPen(QPen(colour, 2, i == 0 ? Qt::DashLine : Qt::DashDotLine));
    for (const QLineF& side : g.sections[i].sides) p.drawLine(cut_line(side, size));
    plot::paint_label(p, g.sections[i].label, colour, font);
  }
  // The column comes last, so its filled rectangle covers whatever lies beneath it.
  p.setPen(QPen(Qt::black, 3));
  p.setBrush(kColumnGrey);
  p.drawRect(cut_rect(g.column, size));
  plot::paint_label(p, g.column_label, g.column_label_inside ? Qt::white : Qt::black, font);
  p.restore();
}

}  // namespace corvalen::SlabPunchingCalc
