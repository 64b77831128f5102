#pragma once

// Where the texts of annotations go: clear of the lines, markers and texts drawn on their axes and
// inside the axes box, as near to where the figure puts them as the room allows. Everything is in
// the axes' pixels, so the choice is checked as plain geometry.

#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <vector>

namespace corvalen::plot {

// What an annotation's text keeps clear of, in pixels.
struct PlotObstacles {
  std::vector<QLineF> lines;   // curve segments, reference lines, arrows
  std::vector<QRectF> marks;   // markers on the curves
  std::vector<QRectF> texts;   // texts and the legend: arrows keep clear of these too
};

// One annotation: the box its text covers where the figure puts it, and the point it shows.
struct AnnotationText {
  QRectF wanted;
  QPointF point;
};

// For each annotation, the box its text takes (the wanted box moved, never resized).
// A text that is clear and inside `bounds` stays where it is. Otherwise it takes, among places
// above, below and beside its point at growing distances, a clear one (its arrow crossing no text
// either) with the shortest arrow, nearer its wanted place at equal arrows; with no clear place,
// the place inside `bounds` that touches the fewest obstacles. A text whose point lies outside
// `bounds` (zoomed or panned away) stays where it is. `clearance` is the gap kept around every
// text. Each placed text and its arrow are obstacles for the others; texts that found no clear
// place are tried again ahead of the rest.
std::vector<QRectF> place_annotation_texts(const std::vector<AnnotationText>& annotations,
                                           PlotObstacles obstacles, const QRectF& bounds,
                                           double clearance);

// Where an annotation's arrow leaves its text: of the box's corners and edge middles, the one
// nearest to the point (across and up independently).
QPointF arrow_start(const QRectF& text_box, QPointF point);

// Whether a segment passes through (or touches) a rectangle.
bool segment_crosses(const QLineF& segment, const QRectF& rect);

}  // namespace corvalen::plot
