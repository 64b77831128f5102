#pragma once

// Labels of the painted views, placed by their measured size: inside the view, clear of the
// outlines, lines and labels drawn before them, and written in the direction their text reads.
//
//   LabelRoom room(QRectF(QPointF(0, 0), view).adjusted(4, 4, -4, -4));
//   room.take(outline);                                   // nothing is written over the concrete
//   const PlacedLabel label = room.place_text(measure, "b = 1.50 m", baseline_box(at, size),
//                                             QPointF(0, 4));  // moved down until it is clear
//
// The geometry functions take a TextMeasure so that where a label goes is computed, and tested,
// without a painter or fonts; the paint functions measure with the font they paint in.

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

#include "plot/painting.h"

class QPainter;

namespace corvalen::plot {

// The size a text takes when painted.
using TextMeasure = std::function<QSizeF(const QString& text)>;
// Measures with the metrics of `font` (needs the application's fonts).
TextMeasure font_measure(const QFont& font);
// Every character `advance` wide, every text `height` tall: a stand-in where no fonts are loaded.
TextMeasure fixed_pitch_measure(double advance, double height);

// A text set in its box. A turned label runs up the page, read from below: its box is tall.
struct PlacedLabel {
  QString text;
  QRectF box;
  bool turned = false;
};

struct LabelledDimension {
  Dimension dimension;
  PlacedLabel label;
};

// The box of a text of `size` whose baseline starts at `baseline_left` (the way a painter places
// a text by a point), taking the usual ascent of about four fifths of the text's height.
QRectF baseline_box(QPointF baseline_left, QSizeF size);

// `box` moved the least to lie inside `area`; a box larger than the area keeps its left or top
// edge on the area's.
QRectF kept_inside(const QRectF& box, const QRectF& area);

// Whether a line crosses or touches a box (a line of no length is a point).
bool line_meets_box(const QLineF& line, const QRectF& box);

// What is drawn already in a view, and the room it leaves for labels. A taken box is solid (an
// outline nothing may be written over); a taken line is crossed by nothing; a label goes where
// it lies inside the area, `clearance` pixels away from everything taken.
class LabelRoom {
 public:
  explicit LabelRoom(const QRectF& area, double clearance = 2.0);

  const QRectF& area() const { return area_; }
  void take(const QRectF& box);
  void take(const QLineF& line);
  // The four sides of a box whose inside may hold labels (a slab seen in plan).
  void take_edges(const QRectF& box);
  // A dimension's line and extension lines.
  void take(const Dimension& dimension);

  bool is_clear(const QRectF& box) const;

  // Whether a label may also move against its step (a label beside what it names), or only along
  // it (a dimension's label, which must not cross back over its line and outline).
  enum class Moves { both_ways, one_way };

  // The nearest clear place to the wanted boxes (each brought inside the area first), moved by
  // whole `step`s; among places as near, the earlier box and the step's own direction win. The
  // place found is taken. When no place is clear, the first box kept inside the area.
  QRectF place(std::initializer_list<QRectF> wanted, QPointF step, Moves moves = Moves::both_ways);
  QRectF place(const QRectF& wanted, QPointF step, Moves moves = Moves::both_ways) {
    return place({wanted}, step, moves);
  }
  // The nearest clear place as place() finds it, or nothing (and nothing taken) when none is.
  std::optional<QRectF> find(std::initializer_list<QRectF> wanted, QPointF step, Moves moves = Moves::both_ways);
  // A text placed as place() says, its box sized by `measure` and anchored by `anchor`, which
  // maps a size to the wanted box.
  PlacedLabel place_text(const TextMeasure& measure, const QString& text, const std::function<QRectF(QSizeF)>& anchor,
                         QPointF step);
  // A text wanted with its baseline starting at `baseline_left`.
  PlacedLabel place_at_baseline(const TextMeasure& measure, const QString& text, QPointF baseline_left, QPointF step);

 private:
  QRectF area_;
  double clearance_;
  std::vector<QRectF> boxes_;
  std::vector<QLineF> lines_;
};

// The room of a whole view of `size`, a few pixels kept free along its border.
LabelRoom view_room(QSizeF size);

// The label of a dimension, on the line's far side: written upright when it fits the room's area
// there, else turned along a vertical line; moved outward from the line when something lies in
// its way. The label is taken.
PlacedLabel place_dimension_label(LabelRoom& room, const Dimension& dimension, const QString& text,
                                  const TextMeasure& measure);

// Paints a label in its box, in the direction its text reads (reading_direction_flag).
void paint_label(QPainter& p, const PlacedLabel& label, const QColor& colour, const QFont& font);

// Paints a dimension's lines and heads in the style's dimension colour, and its label.
void paint_labelled_dimension(QPainter& p, const LabelledDimension& dimension, const QFont& font,
                              const DrawingStyle& style);

// The style of the painted result views: black dimensions on white, thin lines, small texts.
const DrawingStyle& painted_view_style();
// The font of a painted view's labels.
QFont painted_view_font(bool bold = false);

}  // namespace corvalen::plot
