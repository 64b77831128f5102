#pragma once

#include <QLineF>
#include <QPointF>
#include <QString>
#include <array>
#include <utility>

// Widget-free geometry of the painted drawings (slab elevations, shear diagrams, plans): what a
// drawing places where, in the pixels of the view it is painted into, computed apart from the
// painter so that the positions are checked as data and every painted view shares the pieces.
namespace corvalen::plot {

// A text placed by the left end of its baseline.
struct PlacedText {
  QString text;
  QPointF at;
};

// The two strokes of an open arrowhead at each end of a line: from the end, `length` back along
// the line and `half_width` to either side.
std::array<QLineF, 4> arrowheads(const QLineF& line, double length = 10.0, double half_width = 5.0);

// A dimension: its line, the arrowheads at both ends and its text.
struct DimensionLine {
  QLineF line;
  std::array<QLineF, 4> heads;
  PlacedText text;
};

inline DimensionLine dimension_line(const QLineF& line, PlacedText text) {
  return DimensionLine{line, arrowheads(line), std::move(text)};
}

}  // namespace corvalen::plot
