#pragma once

// Painting helpers of the dimensioned drawings: the guide pictures and the painted views of
// slabs, footings and walls. Everything works on a QPainter in its own coordinates (pixels, y
// down); no widgets. Where a helper places something, a geometry function (no painter, no font)
// says where, so a drawing's layout can be checked as data; the paint_* function draws it.
//
//   QImage image = paint_picture({700, 500}, [](QPainter& p) {
//     const DrawingStyle& s = drawing_style();
//     const QRectF section(200, 60, 240, 350);
//     paint_concrete(p, rectangle_path(section), s);             // painting_members.h
//     paint_dimension(p, outside_dimension(section, Side::below, 0,
//                                          section.bottomLeft(), section.bottomRight(), s),
//                     "b", s);                                   // a dimension under the section
//   });
//
// Dimension lines stand in lanes outside the outline they measure (lane 0 nearest), joined to
// the measured points by extension lines; the label sits on the far side of the line, away from
// the outline, so nothing is written over an edge.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <functional>

class QPainter;

namespace corvalen::plot {

// Colours, widths and sizes of a drawing, in the painter's pixels.
struct DrawingStyle {
  QColor concrete = QColor(0xCB, 0xD5, 0xE1);
  QColor aggregate = QColor(0x94, 0xA3, 0xB8);  // the concrete hatch
  QColor outline = QColor(0x37, 0x41, 0x51);
  QColor steel = QColor(0xB9, 0x1C, 0x1C);      // bars
  QColor stirrup = QColor(0x4B, 0x55, 0x63);
  QColor dimension = QColor(0x10, 0xB9, 0x81);
  QColor load = QColor(0x25, 0x63, 0xEB);
  QColor text = QColor(0x11, 0x18, 0x27);
  QColor hidden = QColor(0x94, 0xA3, 0xB8);     // continuations, centre lines
  double outline_width = 3.0;
  double line_width = 2.0;         // dimension lines and arrows
  double extension_width = 1.0;
  double arrow_length = 12.0;
  double arrow_half_width = 5.0;
  double lane_gap = 28.0;          // from the outline to lane 0
  double lane_step = 44.0;         // from one lane to the next
  double extension_gap = 3.0;      // left open between a measured point and its extension line
  double extension_overrun = 7.0;  // extension lines run this far past the dimension line
  double label_gap = 5.0;          // between a dimension line and its label
  QString font_family = QStringLiteral("DejaVu Sans");
  double label_pixels = 24.0;      // dimension labels
  double note_pixels = 20.0;       // bar and load labels
};

// The style of the project's drawings.
const DrawingStyle& drawing_style();

// A white image of `size`, painted by `paint` with antialiasing.
QImage paint_picture(QSize size, const std::function<void(QPainter&)>& paint);

// --- Texts ---------------------------------------------------------------------------------

QFont drawing_font(const DrawingStyle& style, double pixels, bool bold = true);

// The flag that makes a painter write `text` in the direction it reads: a Persian text right to
// left, a formula, a number or a unit left to right, whatever the painter's (or the application's)
// layout direction, so "-100" never shows as "100-". Every text helper here passes it.
int reading_direction_flag(const QString& text);

// The box of a text of `size` placed at `at` by `alignment`: Qt::AlignLeft puts the box's left
// edge at `at`, AlignHCenter its middle, AlignRight its right edge; AlignTop, AlignVCenter and
// AlignBottom likewise for its top, middle and bottom. A missing part of the alignment centres.
QRectF placed_box(QPointF at, QSizeF size, Qt::Alignment alignment);

// Paints `text` placed as placed_box() says and returns the box it took.
QRectF paint_text(QPainter& p, QPointF at, const QString& text, Qt::Alignment alignment,
                  const QColor& colour, const QFont& font);

// A label joined to what it names by a thin line ending in a small head at `target`: the text is
// placed at `at` by `alignment` and the line leaves the side of its box that faces the target.
// Returns the text's box.
QRectF paint_leader(QPainter& p, QPointF at, Qt::Alignment alignment, const QString& text,
                    QPointF target, const QColor& colour, const DrawingStyle& style);
// Where a leader leaves its text box for `target`.
QPointF leader_start(const QRectF& box, QPointF target);

// --- Arrows --------------------------------------------------------------------------------

// The filled head of an arrow pointing at `tip` from the direction of `from`.
QPolygonF arrowhead(QPointF tip, QPointF from, double length, double half_width);
void paint_arrowhead(QPainter& p, QPointF tip, QPointF from, const QColor& colour,
                     const DrawingStyle& style);
// A shaft from `from` to `tip` with its head at `tip` (a load, a force, a leader).
void paint_arrow(QPainter& p, QPointF from, QPointF tip, const QColor& colour, double width,
                 const DrawingStyle& style);

// --- Dimensions ----------------------------------------------------------------------------

// Where a dimension stands relative to what it measures: above or below measures along x,
// left or right along y.
enum class Side { above, below, left, right };

// A vertical dimension's label written upright or turned to run along the line (read from below).
enum class LabelTurn { upright, along };

struct Dimension {
  Side side = Side::below;
  QLineF line;             // from arrow tip to arrow tip
  QLineF extensions[2];    // from near each measured point to just past the line; null if none
  QPointF label_anchor;    // the middle of the line, label_gap out on its far side
};

// The dimension of a to b, its line at `at` (the y of a horizontal line, the x of a vertical one).
Dimension dimension_at(QPointF a, QPointF b, Side side, double at, const DrawingStyle& style);

// The line coordinate of lane `lane` on `side` outside `outline` (lane 0 nearest).
double lane_position(const QRectF& outline, Side side, int lane, const DrawingStyle& style);

// The dimension of a to b in lane `lane` on `side` outside `outline`.
Dimension outside_dimension(const QRectF& outline, Side side, int lane, QPointF a, QPointF b,
                            const DrawingStyle& style);

// The box a label of `size` takes beside the dimension: centred on the line's middle, wholly on
// its far side.
QRectF label_box(const Dimension& dimension, QSizeF size, LabelTurn turn = LabelTurn::upright);

// Whether the arrowheads fit between the ends; a shorter dimension gets its heads outside,
// pointing in.
bool arrows_inside(const Dimension& dimension, const DrawingStyle& style);

// Paints the extension lines, the line with its heads and the label; returns the label's box.
QRectF paint_dimension(QPainter& p, const Dimension& dimension, const QString& label,
                       const DrawingStyle& style, LabelTurn turn = LabelTurn::upright);

// A thin dashed line: a continuation of the concrete, a centre line, a reference level.
void paint_dashed_line(QPainter& p, QPointF a, QPointF b, const DrawingStyle& style);

}  // namespace corvalen::plot
