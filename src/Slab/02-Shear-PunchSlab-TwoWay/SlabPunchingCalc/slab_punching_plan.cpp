#include "Slab/02-Shear-PunchSlab-TwoWay/SlabPunchingCalc/slab_punching_plan.h"

#include <algorithm>
#include <cmath>

namespace corvalen::SlabPunchingCalc {

namespace {

// Plan millimetres, y upward.
struct PlanRect {
  double left, right, bottom, top;
};

class ToView {
 public:
  ToView(QSizeF view, double scale) : cx_(view.width() / 2), cy_(view.height() / 2), s_(scale) {}
  QPointF operator()(double x, double y) const { return QPointF(cx_ + x * s_, cy_ - y * s_); }
  QRectF rect(const PlanRect& r) const { return QRectF((*this)(r.left, r.top), (*this)(r.right, r.bottom)); }

 private:
  double cx_, cy_, s_;
};

PlanSection clipped_section(const CriticalRect& c, const PlanRect& slab, const ToView& to_view) {
  const PlanRect r{c.x - c.width / 2, c.x + c.width / 2, c.y - c.height / 2, c.y + c.height / 2};
  PlanSection section;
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
  section.label.at = to_view(r.left, r.top + 50);
  return section;
}

}  // namespace

PlanGeometry plan_geometry(const std::optional<PlanData>& data, QSizeF view, bool fit_to_slab) {
  PlanGeometry g;
  const double W = view.width(), H = view.height();
  if (!data) {
    g.placeholder = plot::PlacedText{texts().text(Language::fa, QStringLiteral("plan_placeholder")),
                                     QPointF(std::trunc(W / 2 - 50), std::trunc(H / 2))};
    return g;
  }
  const PlanData& p = *data;
  const double cx = p.cx * 1000, cy = p.cy * 1000;
  const PlanRect slab{-(cx / 2 + p.slab_l * 1000), cx / 2 + p.slab_r * 1000, -(cy / 2 + p.slab_b * 1000),
                      cy / 2 + p.slab_t * 1000};

  const double widest = std::max(p.crit_rect1.width, p.has_cap ? p.crit_rect2.width : 0.0);
  const double tallest = std::max(p.crit_rect1.height, p.has_cap ? p.crit_rect2.height : 0.0);
  double extent_w = std::max(1.5 * widest + 500, 3000.0), extent_h = std::max(1.5 * tallest + 500, 3000.0);
  if (fit_to_slab) {
    extent_w = std::max(extent_w, slab.right - slab.left + 1000);
    extent_h = std::max(extent_h, slab.top - slab.bottom + 1000);
  }
  g.extent = QSizeF(extent_w, extent_h);
  g.scale = std::min(0.9 * W / extent_w, 0.9 * H / extent_h);
  const ToView to_view(view, g.scale);

  g.slab = to_view.rect(slab);
  g.slab_label = {QStringLiteral("Slab Edge"), g.slab.topLeft() + QPointF(5, 20)};
  if (p.has_cap) {
    const PlanRect panel{-(cx / 2 + p.cap_l * 1000), cx / 2 + p.cap_r * 1000, -(cy / 2 + p.cap_b * 1000),
                         cy / 2 + p.cap_t * 1000};
    g.drop_panel = to_view.rect(panel);
    g.drop_panel_label = plot::PlacedText{QStringLiteral("Drop Panel"), g.drop_panel->bottomLeft() + QPointF(0, 15)};
  }
  g.sections.push_back(clipped_section(p.crit_rect1, slab, to_view));
  g.sections.back().label.text = QStringLiteral("Critical Section 1");
  if (p.has_cap) {
    g.sections.push_back(clipped_section(p.crit_rect2, slab, to_view));
    g.sections.back().label.text = QStringLiteral("Critical Section 2");
  }
  g.column = to_view.rect({-cx / 2, cx / 2, -cy / 2, cy / 2});
  g.column_label = QStringLiteral("Column");
  return g;
}

}  // namespace corvalen::SlabPunchingCalc
