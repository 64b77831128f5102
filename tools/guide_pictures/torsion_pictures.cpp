#include "guide_pictures/guide_pictures.h"
#include "guide_pictures/section_sketch.h"
#include "plot/painting_members.h"

namespace corvalen::guide_pictures {

using namespace plot;

namespace {

const QString kBarsLabel = QString::fromUtf8("n × db");

// The wall standing on a beam, with its line load's name beside it.
void paint_wall(QPainter& p, const QRectF& wall, const DrawingStyle& s) {
  p.save();
  p.setPen(QPen(s.outline, 2));
  p.setBrush(QColor(0xF1, 0xF5, 0xF9));
  p.drawRect(wall);
  p.setPen(QPen(s.hidden, 1));
  for (double y = wall.top() + 12; y < wall.bottom(); y += 12) p.drawLine(QPointF(wall.left(), y), QPointF(wall.right(), y));
  p.restore();
  paint_text(p, QPointF(wall.left() - 8, wall.center().y()), "Wd_Wall", Qt::AlignRight | Qt::AlignVCenter, s.load,
             note_font(s));
}

// A beam of span Ln seen from the side, on two supports, with Ln above it.
void paint_span(QPainter& p, const QRectF& beam, const DrawingStyle& s) {
  paint_concrete(p, rectangle_path(beam), s, Hatch::none);
  paint_support(p, QPointF(beam.left() + 10, beam.bottom()), SupportKind::pin, 22, s);
  paint_support(p, QPointF(beam.right() - 10, beam.bottom()), SupportKind::roller, 22, s);
  paint_dimension(p, outside_dimension(beam, Side::above, 0, beam.topLeft(), beam.topRight(), s), "Ln", s);
}

// The beam's own dimensions and reinforcement: d and h on the left, the cover and b below, and
// the stirrup ds and bars db named beside it.
void paint_beam_details(QPainter& p, const SectionSketch& beam, double cover_inner, const DrawingStyle& s) {
  const QRectF& o = beam.outline;
  paint_reinforcement(p, beam, s);
  paint_dimension(p, outside_dimension(o, Side::left, 0, o.topLeft(), QPointF(o.left(), beam.bottom_y()), s), "d",
                  s);
  paint_dimension(p, outside_dimension(o, Side::left, 1, o.topLeft(), o.bottomLeft(), s), "h", s);
  paint_dimension(p, outside_dimension(o, Side::below, 0, o.bottomLeft(), QPointF(o.left() + cover_inner, o.bottom()), s),
                  "Cover", s);
  paint_dimension(p, outside_dimension(o, Side::below, 1, o.bottomLeft(), o.bottomRight(), s), "b", s);
  paint_leader(p, QPointF(o.right() + 40, o.bottom() + 16), Qt::AlignLeft | Qt::AlignVCenter, "ds",
               QPointF(beam.stirrup.right() + 1, o.bottom() - 60), s.stirrup, s);
  paint_leader(p, QPointF(o.right() + 40, o.bottom() + 48), Qt::AlignLeft | Qt::AlignVCenter, "db",
               beam.bottom_bars.back() + QPointF(6, 6), s.steel, s);
}

// A beam under its slab, in cross-section: the concrete of both (`outline`), the slab's bars at
// `slab_bar_y` up to `slab_end`, the beam's reinforcement and details, a wall standing on the
// beam and the live load on the slab.
void paint_slab_beam(QPainter& p, const QPainterPath& outline, const QRectF& beam, double slab_bar_y,
                     double slab_end, const DrawingStyle& s) {
  paint_concrete(p, outline, s);
  paint_bar_elevation(p, QLineF(beam.left() + 20, slab_bar_y, slab_end - 8, slab_bar_y), 4, s);
  const double cover_outer = 18, ds = 5;
  const SectionSketch section = section_sketch(beam, SectionBars{2, 2, 0, 9, 8}, cover_outer, ds);
  paint_beam_details(p, section, cover_outer + ds, s);
  paint_wall(p, QRectF(beam.center().x() - 35, 40, 70, beam.top() - 40), s);
  paint_uniform_load(p, beam.right() + 10, slab_end, beam.top(), 40, "qu_L", s);
}

}  // namespace

// A rectangular section checked for torsion: b, h, the closed stirrup ds at Cover (its centre
// line X0 by Y0), the longitudinal bars n x db, d, and beside it the beam at the stirrup spacing S
// under the torsion Tu and the shear Vu.
void paint_torsion_check(QPainter& p) {
  const DrawingStyle& s = drawing_style();
  const double cover_outer = 22, ds = 6;
  const SectionSketch sec = section_sketch(QRectF(190, 80, 170, 300), SectionBars{3, 3, 1, 10, 10}, cover_outer, ds);
  paint_section_sketch(p, sec, s);
  DrawingStyle wide = s;  // room for the Y0 label between the two left lanes
  wide.lane_step = 62;
  const QRectF& o = sec.outline;
  const QRectF& c = sec.stirrup;
  paint_dimension(p, outside_dimension(o, Side::below, 0, c.bottomLeft(), c.bottomRight(), s), "X0", s);
  paint_dimension(p, outside_dimension(o, Side::below, 1, o.bottomLeft(), o.bottomRight(), s), "b", s);
  paint_dimension(p, outside_dimension(o, Side::left, 0, c.topLeft(), c.bottomLeft(), s), "Y0", s);
  paint_dimension(p, outside_dimension(o, Side::left, 1, o.topLeft(), o.bottomLeft(), wide), "h", wide);
  paint_dimension(p, outside_dimension(o, Side::right, 0, o.topRight(), QPointF(o.right(), sec.bottom_y()), s), "d",
                  s);
  // The stirrup's centre line lies half its diameter inside the cover: the cover reaches its inner face.
  paint_dimension(p, outside_dimension(o, Side::above, 0, o.topLeft(), QPointF(o.left() + cover_outer + ds, o.top()), s),
                  "Cover", s);

  // The beam from the side.
  const QRectF beam(450, 80, 180, 150);
  const auto stirrups = stirrup_positions(beam.left() + 20, beam.right() - 10, 38);
  paint_concrete(p, rectangle_path(beam), s);
  paint_stirrups_elevation(p, stirrups, beam.top() + 14, beam.bottom() - 14, 3, s);
  for (double y : {beam.top() + 24, beam.center().y(), beam.bottom() - 24})
    paint_bar_elevation(p, QLineF(beam.left() + 6, y, beam.right() - 6, y), 6, s);
  paint_dimension(p, outside_dimension(beam, Side::above, 0, {stirrups[1], beam.top()}, {stirrups[2], beam.top()}, s),
                  "S", s);
  paint_leader(p, QPointF(470, beam.bottom() + 50), Qt::AlignLeft | Qt::AlignVCenter, kBarsLabel,
               QPointF(beam.left() + 40, beam.bottom() - 24), s.steel, s);
  paint_leader(p, QPointF(600, beam.bottom() + 50), Qt::AlignLeft | Qt::AlignVCenter, "ds",
               QPointF(stirrups[3], beam.bottom() - 16), s.stirrup, s);
  paint_moment(p, QPointF(beam.right() + 22, beam.center().y()), 32, 240, 240, s.load, s);
  paint_text(p, QPointF(beam.right() + 22, beam.top() - 4), "Tu", Qt::AlignHCenter | Qt::AlignBottom, s.load,
             drawing_font(s, s.label_pixels));
  paint_arrow(p, QPointF(beam.left() - 16, beam.bottom() - 10), QPointF(beam.left() - 16, beam.top() + 10), s.load, 3,
              s);
  paint_text(p, QPointF(beam.left() - 20, beam.top() + 2), "Vu", Qt::AlignRight | Qt::AlignBottom, s.load,
             drawing_font(s, s.label_pixels));
}

// A beam carrying a cantilever slab of length L and thickness hf on its side, the slab's live
// load qu_L, a wall Wd_Wall on the beam, the beam's section and reinforcement, and its span Ln.
void paint_cantilever_slab_beam(QPainter& p) {
  const DrawingStyle& s = drawing_style();
  const double left = 120, face = 240, tip = 620, top = 115, hf = 40, bottom = 285;
  const QPainterPath section = outline_path(
      {{left, top}, {tip, top}, {tip, top + hf}, {face, top + hf}, {face, bottom}, {left, bottom}});
  paint_slab_beam(p, section, QRectF(left, top, face - left, bottom - top), top + 12, tip, s);  // top bars
  const QRectF box = section.boundingRect();
  paint_dimension(p, dimension_at({face, top + hf}, {tip, top + hf}, Side::below, top + hf + s.lane_gap, s), "L", s);
  paint_dimension(p, outside_dimension(box, Side::right, 0, {tip, top}, {tip, top + hf}, s), "hf", s);
  paint_span(p, QRectF(100, 430, 500, 18), s);
}

// An edge beam carrying half of the side slab of span L and thickness hf that runs to the next
// beam, the slab's live load qu_L, a wall Wd_Wall on the beam, its section and its span Ln.
void paint_edge_slab_beam(QPainter& p) {
  const DrawingStyle& s = drawing_style();
  const double left = 110, face = 210, far_beam = 520, far_face = 590, cut = 620;
  const double top = 115, hf = 40, bottom = 285;
  const QPainterPath section = outline_path({{left, top}, {cut, top}, {cut, top + hf}, {far_face, top + hf},
                                             {far_face, bottom}, {far_beam, bottom}, {far_beam, top + hf},
                                             {face, top + hf}, {face, bottom}, {left, bottom}});
  paint_dashed_line(p, QPointF(cut + 4, top), QPointF(695, top), s);
  paint_dashed_line(p, QPointF(cut + 4, top + hf), QPointF(695, top + hf), s);
  paint_slab_beam(p, section, QRectF(left, top, face - left, bottom - top), top + hf - 12, cut, s);  // bottom bars
  // Half the span loads the edge beam.
  const double half = (face + far_beam) / 2;
  const double lane0 = top + hf + s.lane_gap;
  paint_dimension(p, dimension_at({face, top + hf}, {half, top + hf}, Side::below, lane0, s), "L/2", s);
  paint_dimension(p, dimension_at({face, top + hf}, {far_beam, top + hf}, Side::below, lane0 + s.lane_step, s), "L", s);
  const QRectF box = section.boundingRect();
  paint_dimension(p, outside_dimension(box, Side::right, 0, {cut, top}, {cut, top + hf}, s), "hf", s);
  paint_span(p, QRectF(100, 430, 500, 18), s);
}

}  // namespace corvalen::guide_pictures
