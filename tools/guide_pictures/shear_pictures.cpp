#include "guide_pictures/guide_pictures.h"
#include "guide_pictures/section_sketch.h"
#include "plot/painting_members.h"

namespace corvalen::guide_pictures {

using namespace plot;

namespace {

const QString kStirrupLabel = QString::fromUtf8("n × ds");

// A length of beam seen from the side: concrete, the bottom and top bars, stirrups at xs.
void paint_beam_elevation(QPainter& p, const QRectF& beam, const std::vector<double>& stirrups,
                          const DrawingStyle& s) {
  paint_concrete(p, rectangle_path(beam), s);
  const double inset = 24;
  paint_stirrups_elevation(p, stirrups, beam.top() + inset, beam.bottom() - inset, 3, s);
  paint_bar_elevation(p, QLineF(beam.left() + 8, beam.bottom() - inset - 6, beam.right() - 8, beam.bottom() - inset - 6),
                      8, s);
  paint_bar_elevation(p, QLineF(beam.left() + 8, beam.top() + inset + 4, beam.right() - 8, beam.top() + inset + 4), 5,
                      s);
}

// The section of the beam: b (or bw) below, d on the right.
void paint_dimensioned_section(QPainter& p, const QRectF& outline, const QString& width_label,
                               const DrawingStyle& s) {
  const int bottom_bars = outline.width() >= 120 ? 3 : 2;  // as many as sit apart in the width
  const SectionSketch sec = section_sketch(outline, SectionBars{bottom_bars, 2, 0, 8, 6}, 14, 4);
  paint_section_sketch(p, sec, s);
  paint_dimension(p, outside_dimension(outline, Side::below, 0, outline.bottomLeft(), outline.bottomRight(), s),
                  width_label, s);
  paint_dimension(p, outside_dimension(outline, Side::right, 0, outline.topRight(),
                                       QPointF(outline.right(), sec.bottom_y()), s),
                  "d", s);
}

}  // namespace

// The check of a stirrup layout at one section: n legs of ds at spacing S in the beam, the shear
// Vu on the section's face, and the section b by d.
void paint_shear_check(QPainter& p) {
  const DrawingStyle& s = drawing_style();
  const QRectF beam(40, 130, 360, 200);
  const auto stirrups = stirrup_positions(75, beam.right() - 20, 55);
  paint_dashed_line(p, QPointF(8, beam.top()), QPointF(beam.left() - 4, beam.top()), s);
  paint_dashed_line(p, QPointF(8, beam.bottom()), QPointF(beam.left() - 4, beam.bottom()), s);
  paint_beam_elevation(p, beam, stirrups, s);
  paint_dimension(p, outside_dimension(beam, Side::above, 0, {stirrups[2], beam.top()}, {stirrups[3], beam.top()}, s),
                  "S", s);
  paint_leader(p, QPointF(170, beam.bottom() + 60), Qt::AlignRight | Qt::AlignVCenter, kStirrupLabel,
               QPointF(stirrups[1] - 2, beam.bottom() - 60), s.stirrup, s);
  // The shear acting down on the section's face.
  paint_arrow(p, QPointF(beam.right() + 18, beam.top() + 20), QPointF(beam.right() + 18, beam.bottom() - 20), s.load,
              3, s);
  paint_text(p, QPointF(beam.right() + 26, beam.center().y()), "Vu", Qt::AlignLeft | Qt::AlignVCenter, s.load,
             drawing_font(s, s.label_pixels));
  paint_dimensioned_section(p, QRectF(500, 130, 130, 200), "b", s);
}

// The stirrup layout checked at the section where Vu is taken: the uniform load wu on the span L,
// the shear at the distance B_c + L_free + d from the support, the stirrups at S and the section.
void paint_shear_station(QPainter& p) {
  const DrawingStyle& s = drawing_style();
  const double left = 40, right = 470, top = 190, bottom = 240, column = 56, column_bottom = 302;
  const QRectF beam(left, top, right - left, bottom - top);
  const QRectF left_column(left, bottom, column, column_bottom - bottom);
  const QRectF right_column(right - column, bottom, column, column_bottom - bottom);
  paint_concrete(p, rectangle_path(left_column), s);
  paint_concrete(p, rectangle_path(right_column), s);
  const auto stirrups = stirrup_positions(left + column + 12, right - column - 10, 22);
  paint_concrete(p, rectangle_path(beam), s);
  paint_stirrups_elevation(p, stirrups, top + 12, bottom - 12, 2, s);
  paint_bar_elevation(p, QLineF(left + 6, bottom - 16, right - 6, bottom - 16), 5, s);
  paint_uniform_load(p, left, right, top, 40, "wu", s);

  const double l_free = 82, d = 48;
  const double cut = left + column + l_free + d;
  paint_dashed_line(p, QPointF(cut, top - 4), QPointF(cut, bottom + 16), s);
  paint_text(p, QPointF(cut + 6, bottom + 22), "Vu", Qt::AlignLeft | Qt::AlignVCenter, s.load, note_font(s));

  const QRectF below(left, top, right - left, column_bottom - top);
  const double lane0 = lane_position(below, Side::below, 0, s);
  // The chain of short lengths to the section takes smaller labels.
  DrawingStyle chain = s;
  chain.label_pixels = 19;
  paint_dimension(p, dimension_at({left, column_bottom}, {left + column, column_bottom}, Side::below, lane0, chain),
                  "B_c", chain);
  paint_dimension(p, dimension_at({left + column, bottom}, {left + column + l_free, bottom}, Side::below, lane0, chain),
                  "L_free", chain);
  paint_dimension(p, dimension_at({left + column + l_free, bottom}, {cut, bottom}, Side::below, lane0, chain), "d",
                  chain);
  paint_dimension(p, dimension_at({stirrups[8], bottom}, {stirrups[9], bottom}, Side::below, lane0, s), "S", s);
  paint_dimension(p, outside_dimension(below, Side::below, 1, {left, column_bottom}, {right, column_bottom}, s), "L",
                  s);
  paint_leader(p, QPointF(330, bottom + 34), Qt::AlignLeft | Qt::AlignVCenter, kStirrupLabel,
               QPointF(stirrups[10] + 1, top + 17), s.stirrup, s);
  paint_dimensioned_section(p, QRectF(535, 190, 105, 150), "b", s);
}

// The stirrup design of a simply supported beam: the loads Wd and WL on the span Ln, the shear
// envelope from Vu at the support through Vu_d at d to Vu_middle at mid-span, the region X1
// beyond d at the designed spacing S and the region X2 up to mid-span at S'.
void paint_stirrup_design(QPainter& p) {
  const DrawingStyle& s = drawing_style();
  const double left = 60, right = 640, top = 110, bottom = 165, middle = (left + right) / 2;
  const double d = 35, x1_end = 215;
  const QRectF beam(left, top, right - left, bottom - top);
  std::vector<double> stirrups;
  auto add = [&](std::vector<double> more) { stirrups.insert(stirrups.end(), more.begin(), more.end()); };
  add(stirrup_positions(left + d, x1_end, 15));
  add(stirrup_positions(x1_end + 30, middle, 30));
  for (std::size_t i = 0, n = stirrups.size(); i < n; ++i) stirrups.push_back(left + right - stirrups[i]);
  paint_concrete(p, rectangle_path(beam), s);
  paint_stirrups_elevation(p, stirrups, top + 10, bottom - 10, 2, s);
  paint_bar_elevation(p, QLineF(left + 6, bottom - 14, right - 6, bottom - 14), 5, s);
  paint_uniform_load(p, left, right, top, 36, "Wd, WL", s);
  paint_support(p, QPointF(left, bottom), SupportKind::pin, 26, s);
  paint_support(p, QPointF(right, bottom), SupportKind::roller, 26, s);
  const QFont note = note_font(s);
  paint_text(p, QPointF((left + d + x1_end) / 2, bottom + 20), "S", Qt::AlignCenter, s.stirrup, note);
  paint_text(p, QPointF((x1_end + middle) / 2, bottom + 20), "S'", Qt::AlignCenter, s.stirrup, note);

  const QRectF below(left, top, right - left, 208 - top);
  const double lane0 = lane_position(below, Side::below, 0, s);
  paint_dimension(p, dimension_at({left, bottom}, {left + d, bottom}, Side::below, lane0, s), "d", s);
  paint_dimension(p, dimension_at({left + d, bottom}, {x1_end, bottom}, Side::below, lane0, s), "X1", s);
  paint_dimension(p, dimension_at({x1_end, bottom}, {middle, bottom}, Side::below, lane0, s), "X2", s);
  paint_dimension(p, outside_dimension(below, Side::below, 1, {left, 200}, {right, 200}, s), "Ln", s);

  // The envelope over the left half; the right half mirrors it.
  const double base = 440, vu = 320, vu_middle = 415;
  const double vu_d = vu + (vu_middle - vu) * d / (middle - left);
  QPainterPath envelope;
  envelope.moveTo(left, base);
  envelope.lineTo(left, vu);
  envelope.lineTo(middle, vu_middle);
  envelope.lineTo(middle, base);
  envelope.closeSubpath();
  paint_diagram_area(p, envelope, s);
  p.save();
  p.setPen(QPen(s.outline, 2));
  p.drawLine(QPointF(left - 10, base), QPointF(middle + 20, base));
  p.setPen(QPen(s.load, 1.5, Qt::DashLine));
  p.drawLine(QPointF(left + d, base), QPointF(left + d, vu_d));
  p.restore();
  paint_text(p, QPointF(left + 4, vu - 4), "Vu", Qt::AlignLeft | Qt::AlignBottom, s.load, note);
  paint_leader(p, QPointF(150, 322), Qt::AlignLeft | Qt::AlignVCenter, "Vu_d", QPointF(left + d + 2, vu_d + 2),
               s.load, s);
  paint_text(p, QPointF(middle + 8, vu_middle), "Vu_middle", Qt::AlignLeft | Qt::AlignVCenter, s.load, note);

  paint_leader(p, QPointF(470, 192), Qt::AlignLeft | Qt::AlignVCenter, kStirrupLabel,
               QPointF(stirrups[stirrups.size() - 5], bottom - 12), s.stirrup, s);
  paint_dimensioned_section(p, QRectF(530, 315, 90, 115), "bw", s);
}

}  // namespace corvalen::guide_pictures
