#pragma once

// The drawing tools of the plan view without the widget: finding the grid lines near the cursor,
// snapping beams to a line and columns and capitals to an intersection, and turning a dragged
// rectangle into a beam of the chosen width. Points are plan scene points (50 units per metre,
// see plan_scene.h); records come out in metres.

#include <QPointF>
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

#include "modeller/model_records.h"

namespace corvalen::modeller {

// A cursor this close to a grid line (scene units, 0.4 m) snaps to it.
inline constexpr double kSnapDistance = 20.0;

// The line of one direction whose scene position is closest to a scene coordinate (the first in
// order on a tie); index -1 when there are no lines.
struct NearestLine {
  int index = -1;
  double position = 0;  // m
  double distance = 0;  // scene units
  bool near() const { return index >= 0 && distance < kSnapDistance; }
};

struct Snap {
  NearestLine x, y;
  bool at_intersection() const { return x.near() && y.near(); }
};

NearestLine nearest_line(const std::vector<double>& positions, double scene_coordinate);
Snap snap_at(QPointF scene_point, const std::vector<double>& x_positions, const std::vector<double>& y_positions);

// Which edge of the beam lies on the line or on the dragged strip's centre line: "Center" its
// centre line, "Left" its larger-coordinate edge, "Right" its smaller-coordinate edge.
enum class BeamAlignment { center, left, right };

struct BeamDims {
  double b = 0.4, h = 0.6;
  BeamAlignment alignment = BeamAlignment::center;
};

struct ColumnDims {
  double w = 0.3, d = 0.4, h = 3.0;
  Alignment alignment = Alignment::center;
  SlabPosition slab_position = SlabPosition::below;
};

struct CapitalDims {
  double left = 0.5, right = 0.5, top = 0.5, bottom = 0.5, h = 0.3;
};

// A left click in beam mode: a beam snapped to the line near the cursor over one bay, a refusal
// (a beam cannot start on the last line), or the start of a drag away from the lines.
struct BeamClick {
  enum class Kind { beam, snap_error, drag } kind = Kind::drag;
  BeamRecord beam;
  QString error;  // the "Snap Error" text
};

BeamClick beam_from_click(QPointF scene_point, const std::vector<double>& x_positions,
                          const std::vector<double>& y_positions, const BeamDims& dims);

// The beam a dragged rectangle (scene units, either corner first) gives: it runs along its longer
// side, and its shorter side becomes the width b placed by the alignment. None for a rectangle of
// no size (a press and release at one point).
std::optional<BeamRecord> beam_from_drag(QRectF dragged, const BeamDims& dims);

// A column at the intersection near the cursor, moved off it by its alignment; none away from
// the intersections.
std::optional<ColumnRecord> column_from_click(QPointF scene_point, const std::vector<double>& x_positions,
                                              const std::vector<double>& y_positions, const ColumnDims& dims);

// A capital on the intersection near the cursor; none away from the intersections.
std::optional<CapitalRecord> capital_from_click(QPointF scene_point, const std::vector<double>& x_positions,
                                                const std::vector<double>& y_positions, const CapitalDims& dims);

}  // namespace corvalen::modeller
