/*
 * Turns plan scene points into model records in metres. A click is first measured against the grid
 * lines of both directions by snap_at, in scene units; the beam, column and capital functions then
 * build a record from the line positions found rather than from the raw cursor point. A drag skips
 * the grid and converts its rectangle directly. The functions keep no state between calls, and the
 * caller decides what to do with a record or with its absence.
 */
#include "modeller/plan_tools.h"

#include <cmath>

#include "modeller/plan_scene.h"

namespace corvalen::modeller {

namespace {

// The bay a beam snapped to a line starts in: the largest position not above v (the first
// line when there is none); -1 without lines.
int bay_start(const std::vector<double>& positions, double v) {
  // The scan covers the whole list: with lines at 0, 6 and 12 a value of 7 gives index 1, and
  // -0.3, below them all, gives index 0.
  int found = -1;
  for (std::size_t i = 0; i < positions.size(); ++i)
    if (positions[i] <= v && (found < 0 || positions[i] > positions[static_cast<std::size_t>(found)]))
      found = static_cast<int>(i);
  return found < 0 && !positions.empty() ? 0 : found;
}

// Where a strip of width b starts so that it sits on `line` as its alignment says.
double aligned_start(double line, double b, BeamAlignment alignment) {
  // For a line at 6 and b = 0.4 the strip starts at 5.6 for left, 6 for right and 5.8 for center.
  switch (alignment) {
    case BeamAlignment::left: return line - b;
    case BeamAlignment::right: return line;
    case BeamAlignment::center: break;
  }
  return line - b / 2;
}

// A dragged strip of width `span` narrowed to b about its centre line or one of its edges.
double narrowed_start(double start, double span, double b, BeamAlignment alignment) {
  // A strip from 2 to 3 narrowed to 0.4 starts at 2.6 for left, 2 for right and 2.3 for center.
  switch (alignment) {
    case BeamAlignment::left: return start + (span - b);
    case BeamAlignment::right: return start;
    case BeamAlignment::center: break;
  }
  return start + (span - b) / 2;
}

BeamRecord beam(double x_start, double y_start, double len_x, double len_y, const BeamDims& dims) {
  return BeamRecord{0, {}, x_start, y_start, len_x, len_y, dims.b, dims.h};
}

}  // namespace

NearestLine nearest_line(const std::vector<double>& positions, double scene_coordinate) {
  NearestLine nearest;
  for (std::size_t i = 0; i < positions.size(); ++i) {
    // Positions are scaled to scene units so that the distance compares directly with
    // kSnapDistance: lines at 0 and 6 m and a coordinate of 290 give 290 and 10, hence index 1,
    // which is near.
    const double distance = std::abs(kPlanScale * positions[i] - scene_coordinate);
    if (nearest.index < 0 || distance < nearest.distance) {
      nearest.index = static_cast<int>(i);
      nearest.position = positions[i];
      nearest.distance = distance;
    }
  }
  return nearest;
}

Snap snap_at(QPointF p, const std::vector<double>& x_positions, const std::vector<double>& y_positions) {
  return Snap{nearest_line(x_positions, p.x()), nearest_line(y_positions, p.y())};
}

BeamClick beam_from_click(QPointF p, const std::vector<double>& xs, const std::vector<double>& ys,
                          const BeamDims& dims) {
  const Snap snap = snap_at(p, xs, ys);
  // The strict comparison gives a tie to the Y line, and so to a beam along x.
  const bool along_y = snap.x.near() && snap.x.distance < snap.y.distance;
  BeamClick click;
  if (!along_y && !snap.y.near()) return click;
  // On the line it snapped to, over the bay of the other direction's lines the click lies in.
  const std::vector<double>& bays = along_y ? ys : xs;
  const int k = bay_start(bays, (along_y ? p.y() : p.x()) / kPlanScale);
  if (k < 0) return click;
  // The next line in the list ends the beam, so the last one cannot start it. This test and the
  // length below rely on ascending positions.
  if (static_cast<std::size_t>(k) + 1 == bays.size()) {
    click.kind = BeamClick::Kind::snap_error;
    click.error = along_y ? QStringLiteral("Cannot start a beam on the last Y grid line.")
                          : QStringLiteral("Cannot start a beam on the last X grid line.");
    return click;
  }
  const double from = bays[static_cast<std::size_t>(k)];
  const double length = bays[static_cast<std::size_t>(k) + 1] - from;
  // With X lines at 0 and 6, a Y line at 6 and a centred b of 0.4, a click at (130, 310) lies 10
  // units from the Y line and gives a beam from x = 0, y = 5.8, 6 m long.
  const double side = aligned_start((along_y ? snap.x : snap.y).position, dims.b, dims.alignment);
  click.kind = BeamClick::Kind::beam;
  click.beam = along_y ? beam(side, from, dims.b, length, dims) : beam(from, side, length, dims.b, dims);
  return click;
}

std::optional<BeamRecord> beam_from_drag(QRectF dragged, const BeamDims& dims) {
  const QRectF r = dragged.normalized();
  const double x = r.x() / kPlanScale, y = r.y() / kPlanScale;
  const double len_x = r.width() / kPlanScale, len_y = r.height() / kPlanScale;
  // A perfectly straight drag still passes, since b replaces its short side.
  if (!(len_x > 0 || len_y > 0)) return std::nullopt;
  if (len_x < len_y) return beam(narrowed_start(x, len_x, dims.b, dims.alignment), y, dims.b, len_y, dims);
  return beam(x, narrowed_start(y, len_y, dims.b, dims.alignment), len_x, dims.b, dims);
}

std::optional<ColumnRecord> column_from_click(QPointF p, const std::vector<double>& xs, const std::vector<double>& ys,
                                              const ColumnDims& dims) {
  const Snap snap = snap_at(p, xs, ys);
  if (!snap.at_intersection()) return std::nullopt;
  ColumnRecord c;
  c.x = snap.x.position;
  c.y = snap.y.position;
  switch (dims.alignment) {
    // Scene y grows downward, so north subtracts: d = 0.4 on a line at 6 puts the centre at 5.8
    // and the edge at y = 6 on the line.
    case Alignment::north: c.y -= dims.d / 2; break;
    case Alignment::south: c.y += dims.d / 2; break;
    case Alignment::east: c.x += dims.w / 2; break;
    case Alignment::west: c.x -= dims.w / 2; break;
    case Alignment::center: break;
  }
  c.w = dims.w;
  c.d = dims.d;
  c.h = dims.h;
  c.alignment = dims.alignment;
  c.slab_position = dims.slab_position;
  return c;
}

std::optional<CapitalRecord> capital_from_click(QPointF p, const std::vector<double>& xs, const std::vector<double>& ys,
                                                const CapitalDims& dims) {
  const Snap snap = snap_at(p, xs, ys);
  if (!snap.at_intersection()) return std::nullopt;
  // The values are matched by position, and bottom comes before top here, unlike in CapitalDims.
  return CapitalRecord{0, {}, snap.x.position, snap.y.position, dims.left, dims.right, dims.bottom, dims.top, dims.h};
}

}  // namespace corvalen::modeller
