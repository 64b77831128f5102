/*
 * Finds places for text labels in a drawn view and paints them there. A LabelRoom collects the
 * boxes and lines already drawn, and its search moves a wanted box step by step until it lies
 * inside the area and clear of them. A placed box joins the taken ones, so the order of calls
 * matters: outlines and dimensions are taken first, and earlier labels push away later ones.
 * Placing needs only a TextMeasure, but a label fits its box only when painted in the font it was
 * measured with.
 */
#include "plot/painting_labels.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace corvalen::plot {

namespace {

constexpr double kAscent = 0.78;  // of a text's height, above its baseline
constexpr int kMostSteps = 2000;  // a label is moved at most this often in each direction

bool horizontal(Side side) { return side == Side::above || side == Side::below; }

bool inside(const QRectF& box, const QRectF& area) {
  return box.left() >= area.left() && box.top() >= area.top() && box.right() <= area.right() &&
         box.bottom() <= area.bottom();
}

bool finite_box(const QRectF& box) {
  return std::isfinite(box.x()) && std::isfinite(box.y()) && std::isfinite(box.width()) && std::isfinite(box.height());
}

}  // namespace

TextMeasure font_measure(const QFont& font) {
  const QFontMetricsF metrics(font);
  return [metrics](const QString& text) { return QSizeF(metrics.horizontalAdvance(text), metrics.height()); };
}

TextMeasure fixed_pitch_measure(double advance, double height) {
  return [advance, height](const QString& text) { return QSizeF(advance * text.size(), height); };
}

// y grows downward, so the top lies above the baseline by the ascent: with the baseline at y 100,
// a text 20 high runs from 84.4 to 104.4.
QRectF baseline_box(QPointF baseline_left, QSizeF size) {
  return QRectF(baseline_left.x(), baseline_left.y() - kAscent * size.height(), size.width(), size.height());
}

// Left and top are set last, so they win when the box is too large. In an area from x 4 to 96, a
// box at 90..110 moves to 76..96, while one 120 wide ends at 4..124 and sticks out on the right.
QRectF kept_inside(const QRectF& box, const QRectF& area) {
  QRectF out = box;
  if (out.right() > area.right()) out.moveRight(area.right());
  if (out.left() < area.left()) out.moveLeft(area.left());
  if (out.bottom() > area.bottom()) out.moveBottom(area.bottom());
  if (out.top() < area.top()) out.moveTop(area.top());
  return out;
}

bool line_meets_box(const QLineF& line, const QRectF& box) {
  // Catches a line lying wholly within the box, and one of no length, neither of which crosses a
  // side.
  if (box.contains(line.p1()) || box.contains(line.p2())) return true;
  const QPointF corners[] = {box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()};
  for (int i = 0; i < 4; ++i) {
    const QLineF side(corners[i], corners[(i + 1) % 4]);
    if (line.intersects(side, nullptr) == QLineF::BoundedIntersection) return true;
  }
  return false;
}

LabelRoom::LabelRoom(const QRectF& area, double clearance) : area_(area), clearance_(clearance) {}

void LabelRoom::take(const QRectF& box) { boxes_.push_back(box.normalized()); }

void LabelRoom::take(const QLineF& line) { lines_.push_back(line); }

void LabelRoom::take_edges(const QRectF& box) {
  const QRectF b = box.normalized();
  lines_.emplace_back(b.topLeft(), b.topRight());
  lines_.emplace_back(b.topRight(), b.bottomRight());
  lines_.emplace_back(b.bottomRight(), b.bottomLeft());
  lines_.emplace_back(b.bottomLeft(), b.topLeft());
}

void LabelRoom::take(const Dimension& dimension) {
  lines_.push_back(dimension.line);
  // A null extension line would count as a point in line_meets_box and could keep a label off that
  // spot.
  for (const QLineF& e : dimension.extensions)
    if (!e.isNull()) lines_.push_back(e);
}

// The clearance applies to what is taken, not to the border, so the area is tested with the box as
// given. With a clearance of 2, a label at x 10..50 is tested as 8..52. A taken box that only
// touches this widened box leaves it clear; a line that touches it does not.
bool LabelRoom::is_clear(const QRectF& box) const {
  if (!inside(box, area_)) return false;
  const QRectF wide = box.adjusted(-clearance_, -clearance_, clearance_, clearance_);
  for (const QRectF& b : boxes_)
    if (wide.intersects(b)) return false;
  for (const QLineF& l : lines_)
    if (line_meets_box(l, wide)) return false;
  return true;
}

std::optional<QRectF> LabelRoom::find(std::initializer_list<QRectF> wanted, QPointF step, Moves moves) {
  // Each wanted box is first brought inside the area; then the nearest clear place wins: every
  // box as it is, then every box one step away, then two steps, while any stays inside.
  std::vector<QRectF> starts;
  for (const QRectF& box : wanted)
    if (finite_box(box)) starts.push_back(kept_inside(box, area_));
  for (int k = 0; k < kMostSteps; ++k) {
    bool any_inside = false;
    for (const QRectF& start : starts) {
      for (const double direction : {1.0, -1.0}) {
        // At k = 0 both directions give the same box. With a step of (0, 4), moving both ways
        // tries offsets 0, 4, -4, 8, -8 and so on; one_way tries 0, 4, 8.
        if ((k == 0 || moves == Moves::one_way) && direction < 0) continue;
        const QRectF moved = start.translated(step * (direction * k));
        if (!inside(moved, area_)) continue;
        any_inside = true;
        if (is_clear(moved)) {
          boxes_.push_back(moved);
          return moved;
        }
      }
    }
    // Once no candidate lies inside the area, further steps only lead farther out. A null step
    // would test the same boxes again up to the limit.
    if (!any_inside || step.isNull()) break;
  }
  return std::nullopt;
}

QRectF LabelRoom::place(std::initializer_list<QRectF> wanted, QPointF step, Moves moves) {
  if (const std::optional<QRectF> found = find(wanted, step, moves)) return *found;
  // With no clear place the label may overlap something, but it is still placed and recorded. An
  // empty list or a non-finite first box gives an empty box at the area's top left corner.
  const QRectF first = wanted.size() > 0 && finite_box(*wanted.begin()) ? kept_inside(*wanted.begin(), area_)
                                                                        : QRectF(area_.topLeft(), QSizeF());
  boxes_.push_back(first);
  return first;
}

PlacedLabel LabelRoom::place_text(const TextMeasure& measure, const QString& text,
                                  const std::function<QRectF(QSizeF)>& anchor, QPointF step) {
  return PlacedLabel{text, place(anchor(measure(text)), step), false};
}

PlacedLabel LabelRoom::place_at_baseline(const TextMeasure& measure, const QString& text, QPointF baseline_left,
                                         QPointF step) {
  return place_text(
      measure, text, [baseline_left](QSizeF size) { return baseline_box(baseline_left, size); }, step);
}

LabelRoom view_room(QSizeF size) {
  constexpr double edge = 4.0;
  return LabelRoom(QRectF(QPointF(0, 0), size).adjusted(edge, edge, -edge, -edge));
}

PlacedLabel place_dimension_label(LabelRoom& room, const Dimension& dimension, const QString& text,
                                  const TextMeasure& measure) {
  const QSizeF size = measure(text);
  constexpr double kStep = 3.0;
  QPointF step;
  switch (dimension.side) {
    case Side::above:
      step = QPointF(0, -kStep);
      break;
    case Side::below:
      step = QPointF(0, kStep);
      break;
    case Side::left:
      step = QPointF(-kStep, 0);
      break;
    case Side::right:
      step = QPointF(kStep, 0);
      break;
  }
  const QRectF upright = label_box(dimension, size, LabelTurn::upright);
  const LabelRoom::Moves outward = LabelRoom::Moves::one_way;
  if (horizontal(dimension.side)) return PlacedLabel{text, room.place(upright, step, outward), false};
  // A vertical dimension's label stands upright where it is clear; else it turns along the line,
  // which needs only its height of room beside it, moving outward, or along the line where
  // something crosses its way out (the extension line of a wider dimension beyond it).
  if (room.is_clear(upright)) return PlacedLabel{text, room.place(upright, {}), false};
  const QRectF along = label_box(dimension, size, LabelTurn::along);
  // A failed find() leaves the room unchanged, so the next try starts afresh; place() would record
  // its fallback box and block the tries after it.
  if (const std::optional<QRectF> box = room.find({along}, step, outward)) return PlacedLabel{text, *box, true};
  if (const std::optional<QRectF> box = room.find({along}, QPointF(0, kStep))) return PlacedLabel{text, *box, true};
  // No turned place is clear. An upright box that fits the area may still find room farther out;
  // failing that, place() accepts an overlap.
  if (inside(upright, room.area())) return PlacedLabel{text, room.place(upright, step, outward), false};
  return PlacedLabel{text, room.place(along, step, outward), true};
}

void paint_label(QPainter& p, const PlacedLabel& label, const QColor& colour, const QFont& font) {
  if (label.text.isEmpty()) return;
  p.save();
  p.setFont(font);
  p.setPen(colour);
  const int flags = Qt::AlignCenter | reading_direction_flag(label.text);
  if (label.turned) {
    // The tall box is transposed back to the text's own width and height, then drawn round its
    // centre in the rotated system: a box 16 wide and 60 high becomes a 60 by 16 rectangle centred
    // on the origin.
    const QSizeF size = label.box.size().transposed();
    p.translate(label.box.center());
    p.rotate(-90);
    p.drawText(QRectF(-size.width() / 2, -size.height() / 2, size.width(), size.height()), flags, label.text);
  } else {
    p.drawText(label.box, flags, label.text);
  }
  p.restore();
}

void paint_labelled_dimension(QPainter& p, const LabelledDimension& dimension, const QFont& font,
                              const DrawingStyle& style) {
  paint_dimension(p, dimension.dimension, QString(), style);
  paint_label(p, dimension.label, style.dimension, font);
}

const DrawingStyle& painted_view_style() {
  // Built on the first call and kept for the rest of the run, so the returned reference stays
  // valid.
  static const DrawingStyle style = [] {
    DrawingStyle s;
    s.dimension = Qt::black;
    s.text = Qt::black;
    s.outline = Qt::black;
    s.line_width = 1.0;
    s.extension_width = 1.0;
    s.arrow_length = 10.0;
    s.arrow_half_width = 4.0;
    s.lane_gap = 20.0;
    s.lane_step = 36.0;
    s.extension_gap = 3.0;
    s.extension_overrun = 5.0;
    s.label_gap = 4.0;
    s.label_pixels = 13.0;
    s.note_pixels = 13.0;
    return s;
  }();
  return style;
}

QFont painted_view_font(bool bold) {
  const DrawingStyle& s = painted_view_style();
  return drawing_font(s, s.label_pixels, bold);
}

}  // namespace corvalen::plot
