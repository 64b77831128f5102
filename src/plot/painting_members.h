#pragma once

// Painting helpers for the members of a drawing: concrete with its hatch, bars in section and in
// elevation, stirrups, supports, the ground and loads. Painter coordinates, y down; colours and
// widths from a DrawingStyle (plot/painting.h).

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <vector>

#include "plot/painting.h"

class QPainter;

namespace corvalen::plot {

QPainterPath rectangle_path(const QRectF& rect);
// A closed outline through the points in order.
QPainterPath outline_path(const std::vector<QPointF>& points);

// Cut concrete: filled, sprinkled with the aggregate hatch (the same dots and small triangles at
// every paint), outlined. A hatch-free fill suits small parts such as a plan.
enum class Hatch { aggregate, none };
void paint_concrete(QPainter& p, const QPainterPath& outline, const DrawingStyle& style,
                    Hatch hatch = Hatch::aggregate);
// The positions of the hatch marks inside `bounds`, on a fixed pattern (for the tests).
std::vector<QPointF> aggregate_marks(const QRectF& bounds);

// Centres of `count` bars spread evenly from x0 to x1 at height y; one bar stands in the middle;
// none for a count below 1.
std::vector<QPointF> bar_row(double x0, double x1, double y, int count);
// Bars cut by the section: filled circles of `radius`.
void paint_bar_sections(QPainter& p, const std::vector<QPointF>& centres, double radius,
                        const DrawingStyle& style);
// A bar along its length, `thickness` wide; a non-zero `hook` turns both ends by that offset
// (for example {0, -20} turns them up).
void paint_bar_elevation(QPainter& p, QLineF axis, double thickness, const DrawingStyle& style,
                         QPointF hook = {});

// A closed stirrup in section along `centreline`, `thickness` wide, its corners bent round the
// corner bars, with the two 135-degree hooks at the top left corner.
void paint_stirrup_section(QPainter& p, const QRectF& centreline, double thickness,
                           const DrawingStyle& style);
// x of each stirrup from x0 in steps of `spacing` while it does not pass x1 (none for a
// spacing that is not positive).
std::vector<double> stirrup_positions(double x0, double x1, double spacing);
// Stirrups seen from the side: one vertical leg per x, from top to bottom.
void paint_stirrups_elevation(QPainter& p, const std::vector<double>& xs, double top, double bottom,
                              double thickness, const DrawingStyle& style);

// Supports standing under the point `at` of a member's bottom face, `size` pixels tall.
enum class SupportKind { pin, roller };
void paint_support(QPainter& p, QPointF at, SupportKind kind, double size, const DrawingStyle& style);
// The ground (or a fixed face): a line from a to b hatched on the right-hand side of the walk
// from a to b, so below a line drawn from left to right.
void paint_ground(QPainter& p, QPointF a, QPointF b, const DrawingStyle& style);

// A uniform load on the top face (at y `top`) from x0 to x1: arrows `height` pixels long from a
// line above, with `label` over the line.
void paint_uniform_load(QPainter& p, double x0, double x1, double top, double height,
                        const QString& label, const DrawingStyle& style);
// A moment or a torque: an arc of `radius` round `centre` from `start_degrees` through
// `span_degrees` (counter-clockwise when positive), with its head at the end.
void paint_moment(QPainter& p, QPointF centre, double radius, double start_degrees,
                  double span_degrees, const QColor& colour, const DrawingStyle& style);

}  // namespace corvalen::plot
