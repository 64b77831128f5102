/*
 * Draws a slab strip on two supports and a wall in elevation as annotated sketches, using a
 * painter supplied by the caller. Each function fixes its geometry in picture coordinates, with y
 * growing downwards, and derives bar positions and dimension points from it. Concrete goes down
 * first, then the bars, then the dimensions and leaders, because later strokes cover earlier ones.
 * The two functions share no state of their own; both read the common drawing style.
 */
#include "guide_pictures/guide_pictures.h"
#include "guide_pictures/section_sketch.h"
#include "plot/painting_members.h"

namespace corvalen::guide_pictures {

using namespace plot;

// A one-way slab strip over two supports: thickness h, clear span Ln, effective depth d, cover
// Cc, the main bars db along the span and the temperature bars ds across it.
void paint_one_way_slab(QPainter& p) {
  const DrawingStyle& s = drawing_style();
  const double end_left = 130, end_right = 600, top = 170, h = 90, base = 380;
  const double inner_left = 190, inner_right = 540, support = 50;
  // The corners run clockwise on screen from the slab's top left, so slab and supports form one
  // outline with no line between them. The slab passes each support's outer face by 10: the right
  // support spans 540 to 590 and the slab ends at 600.
  const QPainterPath outline = outline_path({{end_left, top}, {end_right, top}, {end_right, top + h},
                                             {inner_right + support, top + h}, {inner_right + support, base},
                                             {inner_right, base}, {inner_right, top + h}, {inner_left, top + h},
                                             {inner_left, base}, {inner_left - support, base},
                                             {inner_left - support, top + h}, {end_left, top + h}});
  paint_concrete(p, outline, s);
  const double cover = 18, db = 10, ds = 7;
  // Cover is measured to the bar's lower face, so half the bar's thickness is also taken off to
  // reach its axis: 170 + 90 - 18 - 5 = 237. The bar's underside is then at 242, 18 above the
  // slab's at 260.
  const double main_y = top + h - cover - db / 2;
  paint_bar_elevation(p, QLineF(end_left + 12, main_y, end_right - 12, main_y), db, s, QPointF(0, -30));
  std::vector<QPointF> temperature;
  // Here ds serves as a radius, while db is a full thickness. Circles centred at 237 - 5 - 7 = 225
  // therefore just touch the main bar's top face at 232.
  for (double x : stirrup_positions(inner_left - 30, inner_right + 30, 40))
    temperature.emplace_back(x, main_y - db / 2 - ds);
  paint_bar_sections(p, temperature, ds, s);

  // The box takes in the supports, so its bottom is base and the Ln dimension falls below their
  // feet, not just under the slab.
  const QRectF box = outline.boundingRect();
  paint_dimension(p, outside_dimension(box, Side::below, 0, {inner_left, base}, {inner_right, base}, s), "Ln", s);
  paint_dimension(p, outside_dimension(box, Side::right, 0, {end_right, top}, {end_right, top + h}, s), "h", s);
  paint_dimension(p, outside_dimension(box, Side::left, 0, {end_left, top}, {end_left, main_y}, s), "d", s);
  // Cc ends at the bar's lower face, 242, whereas d ends at its axis, 237. Lane 1 keeps the two
  // dimensions apart.
  paint_dimension(p, outside_dimension(box, Side::left, 1, {end_left, top + h}, {end_left, main_y + db / 2}, s), "Cc",
                  s);
  paint_leader(p, QPointF(340, top + h + 50), Qt::AlignLeft | Qt::AlignVCenter, "db", QPointF(320, main_y + 4),
               s.steel, s);
  // Index 7 needs at least eight temperature bars, so a shorter strip or a wider spacing must
  // still yield that many.
  paint_leader(p, QPointF(400, top - 40), Qt::AlignLeft | Qt::AlignVCenter, "ds", temperature[7] + QPointF(3, -5),
               s.steel, s);
  paint_text(p, QPointF(230, top - 40), "1 m strip", Qt::AlignCenter, s.stirrup, note_font(s));
}

// A shear wall in elevation: length Lw, height hw, the shear Vu at the top, the boundary bars
// db_border at both ends, the vertical bars db and the horizontal bars ds; its thickness h on a
// small plan.
void paint_shear_wall(QPainter& p) {
  const DrawingStyle& s = drawing_style();
  const QRectF wall(170, 90, 300, 310);
  paint_concrete(p, rectangle_path(wall), s);
  const double zone = 30;
  const QColor zone_fill(0x37, 0x41, 0x51, 70);
  // The strips are translucent, so the concrete shows through, and they come before the bars so as
  // not to tint them.
  p.fillRect(QRectF(wall.left() + 6, wall.top() + 6, zone, wall.height() - 12), zone_fill);
  p.fillRect(QRectF(wall.right() - 6 - zone, wall.top() + 6, zone, wall.height() - 12), zone_fill);
  // Two bars go in each strip, 7 either side of its middle: the left strip spans 176 to 206 with
  // bars at 184 and 198, and the right one mirrors it with 442 and 456.
  for (double x : {wall.left() + 14, wall.left() + zone - 2, wall.right() - zone + 2, wall.right() - 14})
    paint_bar_elevation(p, QLineF(x, wall.top() + 10, x, wall.bottom() - 10), 6, s);
  // The range for the vertical bars stays 8 clear of the strips: 214 to 426, against strip edges
  // at 206 and 434.
  const double inner_left = wall.left() + zone + 14, inner_right = wall.right() - zone - 14;
  for (double x : stirrup_positions(inner_left, inner_right, 40))
    paint_bar_elevation(p, QLineF(x, wall.top() + 12, x, wall.bottom() - 12), 3, s);
  // Changing a copy gives the horizontal bars the stirrup colour while s keeps its own steel
  // colour for the db leader further down.
  DrawingStyle horizontal = s;
  horizontal.steel = s.stirrup;
  for (double y : stirrup_positions(wall.top() + 30, wall.bottom() - 20, 36))
    paint_bar_elevation(p, QLineF(wall.left() + 12, y, wall.right() - 12, y), 3, horizontal);
  paint_ground(p, QPointF(wall.left() - 60, wall.bottom()), QPointF(wall.right() + 60, wall.bottom()), s);

  paint_arrow(p, QPointF(wall.left() - 120, wall.top()), QPointF(wall.left() - 4, wall.top()), s.load, 4, s);
  paint_text(p, QPointF(wall.left() - 70, wall.top() - 6), "Vu", Qt::AlignHCenter | Qt::AlignBottom, s.load,
             drawing_font(s, s.label_pixels));
  paint_dimension(p, outside_dimension(wall, Side::below, 0, wall.bottomLeft(), wall.bottomRight(), s), "Lw", s);
  paint_dimension(p, outside_dimension(wall, Side::right, 0, wall.topRight(), wall.bottomRight(), s), "hw", s);
  paint_leader(p, QPointF(360, 40), Qt::AlignLeft | Qt::AlignVCenter, "db_border",
               QPointF(wall.right() - 6 - zone / 2, wall.top() + 30), s.text, s);
  paint_leader(p, QPointF(250, 40), Qt::AlignRight | Qt::AlignVCenter, "db", QPointF(inner_left + 40, wall.top() + 20),
               s.steel, s);
  // The tip's y of 228 equals the start of the horizontal bars' range, 120, plus three spacings of
  // 36, so a change to either calls for a new offset here.
  paint_leader(p, QPointF(wall.left() - 30, wall.top() + 160), Qt::AlignRight | Qt::AlignVCenter, "ds",
               QPointF(wall.left() + 14, wall.top() + 138), s.stirrup, s);
  // The thickness, on a small plan of the wall.
  const QRectF plan(585, 230, 36, 120);
  paint_concrete(p, rectangle_path(plan), s, Hatch::none);
  paint_dimension(p, outside_dimension(plan, Side::above, 0, plan.topLeft(), plan.topRight(), s), "h", s);
  paint_text(p, QPointF(plan.center().x(), plan.bottom() + 8), "plan", Qt::AlignHCenter | Qt::AlignTop, s.stirrup,
             drawing_font(s, 16, false));
}

}  // namespace corvalen::guide_pictures
