#include <QPainterPath>

#include "guide_pictures/guide_pictures.h"
#include "guide_pictures/section_sketch.h"
#include "plot/painting_members.h"

namespace corvalen::guide_pictures {

using namespace plot;

namespace {

QString times(const char* count, const char* diameter) {
  return QString::fromUtf8(count) + QString::fromUtf8(" × ") + QString::fromUtf8(diameter);
}

}  // namespace

// A rectangular section with one layer of tension bars: b, h, d to the bars' centre.
void paint_beam_section(QPainter& p) {
  const DrawingStyle& s = drawing_style();
  const SectionSketch sec = section_sketch(QRectF(250, 60, 230, 340), SectionBars{4, 2, 0, 12, 7});
  paint_section_sketch(p, sec, s);
  const QRectF& o = sec.outline;
  dimension_width_and_depths(p, o, "b", {{sec.bottom_y(), "d"}, {o.bottom(), "h"}}, s);
  paint_leader(p, QPointF(o.right() + 40, sec.bottom_y() - 70), Qt::AlignLeft | Qt::AlignVCenter,
               times("n_bar", "d_bar"), sec.bottom_bars.back() + QPointF(8, -8), s.steel, s);
}

// A rectangular section with tension and compression bars: b, d, d' and both layers.
void paint_beam_top_bottom(QPainter& p) {
  const DrawingStyle& s = drawing_style();
  const SectionSketch sec = section_sketch(QRectF(250, 60, 230, 340), SectionBars{4, 2, 0, 12, 10});
  paint_section_sketch(p, sec, s);
  const QRectF& o = sec.outline;
  dimension_width_and_depths(p, o, "b", {{sec.top_y(), "d'"}, {sec.bottom_y(), "d"}}, s);
  paint_leader(p, QPointF(o.right() + 28, sec.top_y() + 50), Qt::AlignLeft | Qt::AlignVCenter,
               times("n_bar'", "d_bar'"), sec.top_bars.back() + QPointF(7, 7), s.steel, s);
  paint_leader(p, QPointF(o.right() + 28, sec.bottom_y() - 60), Qt::AlignLeft | Qt::AlignVCenter,
               times("n_bar", "d_bar"), sec.bottom_bars.back() + QPointF(8, -8), s.steel, s);
}

// The uncracked section under Mu: b, h, d, the steel area As, the centroid depth Yt of the
// transformed section and the straight elastic stresses fc,max at the top and ft,max at the bottom.
void paint_elastic_section(QPainter& p) {
  const DrawingStyle& s = drawing_style();
  const SectionSketch sec = section_sketch(QRectF(170, 80, 190, 320), SectionBars{3, 0, 0, 12, 8});
  paint_section_sketch(p, sec, s);
  const QRectF& o = sec.outline;
  const double axis_y = o.top() + 0.55 * o.height();  // the centroid lies below mid-depth
  dimension_width_and_depths(p, o, "b", {{sec.bottom_y(), "d"}, {o.bottom(), "h"}}, s);
  paint_dimension(p, outside_dimension(o, Side::right, 0, o.topRight(), QPointF(o.right(), axis_y), s), "Yt", s);
  paint_leader(p, QPointF(o.right() + 40, sec.bottom_y() + 4), Qt::AlignLeft | Qt::AlignVCenter, "As",
               sec.bottom_bars.back() + QPointF(9, 0), s.steel, s);

  // The stress diagram beside the section, on the same depths.
  const double base = 560, compression = 80, tension = compression * (o.bottom() - axis_y) / (axis_y - o.top());
  paint_dashed_line(p, QPointF(o.left() - 4, axis_y), QPointF(base + tension + 12, axis_y), s);
  paint_text(p, QPointF(base + tension + 16, axis_y), "N.A.", Qt::AlignLeft | Qt::AlignVCenter, s.hidden,
             drawing_font(s, 16));
  QPainterPath stress;
  stress.moveTo(base, o.top());
  stress.lineTo(base - compression, o.top());
  stress.lineTo(base + tension, o.bottom());
  stress.lineTo(base, o.bottom());
  stress.closeSubpath();
  paint_diagram_area(p, stress, s);
  p.save();
  p.setPen(QPen(s.outline, 2));
  p.drawLine(QPointF(base, o.top() - 10), QPointF(base, o.bottom() + 10));
  p.restore();
  paint_text(p, QPointF(base - compression, o.top() - 6), "fc,max", Qt::AlignHCenter | Qt::AlignBottom, s.load,
             note_font(s));
  paint_text(p, QPointF(base + tension, o.bottom() + 8), "ft,max", Qt::AlignHCenter | Qt::AlignTop, s.load,
             note_font(s));
  // Mu bends the section, compressing its top face.
  paint_moment(p, QPointF(base, 48), 26, 200, -220, s.load, s);
  paint_text(p, QPointF(base + 34, 40), "Mu", Qt::AlignLeft | Qt::AlignVCenter, s.load, note_font(s));
}

}  // namespace corvalen::guide_pictures
