#include "guide_pictures/guide_pictures.h"
#include "guide_pictures/section_sketch.h"
#include "plot/painting_members.h"

namespace corvalen::guide_pictures {

using namespace plot;

// A T-beam cross-section: the flange of effective width be and thickness hf over a web of
// width bw, the tension bars As at the effective depth d.
void paint_tshape_section(QPainter& p) {
  const DrawingStyle& s = drawing_style();
  const double left = 110, right = 590, top = 90, hf = 70;
  const double web_left = 290, web_right = 410, bottom = 420;
  const QPainterPath section = outline_path({{left, top}, {right, top}, {right, top + hf},
                                            {web_right, top + hf}, {web_right, bottom},
                                            {web_left, bottom}, {web_left, top + hf}, {left, top + hf}});
  // The slab runs on beyond the effective width.
  for (double y : {top, top + hf}) {
    paint_dashed_line(p, QPointF(30, y), QPointF(left - 4, y), s);
    paint_dashed_line(p, QPointF(right + 4, y), QPointF(670, y), s);
  }
  paint_concrete(p, section, s);
  const double bar_r = 9, inset = 18, bars_y = bottom - inset - 4 - bar_r;
  paint_stirrup_section(p, QRectF(web_left + inset + 2, top + inset + 2, web_right - web_left - 2 * inset - 4,
                                  bottom - top - 2 * inset - 4),
                        4, s);
  const auto bars = bar_row(web_left + inset + 4 + bar_r, web_right - inset - 4 - bar_r, bars_y, 3);
  paint_bar_sections(p, bars, bar_r, s);

  const QRectF box = section.boundingRect();
  paint_dimension(p, outside_dimension(box, Side::above, 0, {left, top}, {right, top}, s), "be", s);
  paint_dimension(p, outside_dimension(box, Side::right, 0, {right, top}, {right, top + hf}, s), "hf", s);
  paint_dimension(p, outside_dimension(box, Side::below, 0, {web_left, bottom}, {web_right, bottom}, s), "bw", s);
  paint_dimension(p, outside_dimension(box, Side::left, 0, {left, top}, {web_left, bars_y}, s), "d", s);
  paint_leader(p, QPointF(web_right + 40, bars_y), Qt::AlignLeft | Qt::AlignVCenter, "As",
               bars.back() + QPointF(bar_r - 2, 0), s.steel, s);
}

// A slab on parallel beams: the edge and interior effective widths be over webs bw, the clear
// spacing Sw between webs and the slab thickness hf.
void paint_tshape_floor(QPainter& p) {
  const DrawingStyle& s = drawing_style();
  const double top = 150, hf = 50, web_bottom = 350, bw = 70, slab_end = 660;
  const double webs[] = {70, 330, 590};  // left faces of the webs; the first is an edge beam
  std::vector<QPointF> floor = {{webs[0], top}, {slab_end, top}, {slab_end, top + hf}};
  for (int i = 2; i >= 0; --i) {
    floor.push_back({webs[i] + bw, top + hf});
    floor.push_back({webs[i] + bw, web_bottom});
    floor.push_back({webs[i], web_bottom});
    floor.push_back({webs[i], top + hf});
  }
  floor.pop_back();  // the edge web's outer face runs straight up to the slab's top
  paint_dashed_line(p, QPointF(slab_end + 4, top), QPointF(695, top), s);
  paint_dashed_line(p, QPointF(slab_end + 4, top + hf), QPointF(695, top + hf), s);
  const QPainterPath path = outline_path(floor);
  paint_concrete(p, path, s);

  const QRectF box = path.boundingRect();
  const double edge_be_right = webs[0] + bw + 60;
  const double interior_left = webs[1] - 100, interior_right = webs[1] + bw + 100;
  paint_dimension(p, outside_dimension(box, Side::above, 0, {webs[0], top}, {edge_be_right, top}, s), "be", s);
  paint_dimension(p, outside_dimension(box, Side::above, 1, {interior_left, top}, {interior_right, top}, s),
                  "be", s);
  paint_dimension(p, dimension_at({webs[0] + bw, 280}, {webs[1], 280}, Side::below, 280, s), "Sw", s);
  paint_dimension(p, outside_dimension(box, Side::below, 0, {webs[1], web_bottom}, {webs[1] + bw, web_bottom}, s),
                  "bw", s);
  paint_dimension(p, outside_dimension(box, Side::left, 0, {webs[0], top}, {webs[0], top + hf}, s), "hf", s);
  const QFont font = drawing_font(s, 18, false);
  paint_text(p, QPointF(webs[0] + bw / 2, 470), "Edge", Qt::AlignCenter, s.outline, font);
  paint_text(p, QPointF(webs[1] + bw / 2, 470), "Interior", Qt::AlignCenter, s.outline, font);
}

}  // namespace corvalen::guide_pictures
