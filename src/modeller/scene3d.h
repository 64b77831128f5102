#pragma once

// The 3D scene described as data: boxes, point labels, texts and arrows, in metres with z upward
// (the slab between z = 0 and its thickness). The 3D view renders it; tests read it directly.

#include <QColor>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "modeller/slab_model.h"

namespace corvalen::modeller {

struct Point3 {
  double x = 0, y = 0, z = 0;
};

enum class BoxKind { slab, capital, column, beam, punch_area, trib_area, control_area };

// An axis-aligned box of its own for every record: none replaces another.
struct SceneBox {
  BoxKind kind;
  int record;  // place in its record list, or in the areas for the overlays
  std::array<double, 6> bounds;  // x min, x max, y min, y max, z min, z max
  QColor color;
  double opacity = 1.0;
};

enum class LabelKind { slab, column, beam, grid_x, grid_y, loads, surface_loads };

// Texts drawn at 3D points, facing the viewer, without point markers.
struct SceneLabels {
  LabelKind kind;
  std::vector<Point3> points;
  QStringList texts;
  double font_size = 12;
};

// A text on top of the scene, at a 3D point or, without one, at the view's upper edge.
struct SceneText {
  QString text;
  std::optional<Point3> at;
  double font_size = 12;
  QColor color = Qt::black;
};

// One arrow of `length` along `direction` from every start point.
struct SceneArrows {
  std::vector<Point3> starts;
  Point3 direction;
  double length = 0.1;
  QColor color;
};

struct Scene3D {
  bool orientation_axes = true;
  std::vector<SceneBox> boxes;
  std::vector<SceneLabels> labels;
  std::vector<SceneText> texts;
  std::vector<SceneArrows> arrows;
  bool reset_camera = true;
};

// Colours by their CSS names.
namespace css {
inline const QColor lightgrey{211, 211, 211};
inline const QColor orange{255, 165, 0};
inline const QColor darkred{139, 0, 0};
inline const QColor darkgreen{0, 100, 0};
inline const QColor blue{0, 0, 255};
inline const QColor magenta{255, 0, 255};
inline const QColor cyan{0, 255, 255};
inline const QColor red{255, 0, 0};
inline const QColor green{0, 128, 0};
}  // namespace css

Scene3D build_scene3d(const ModelState& state);

// The boxes of the records over a slab of thickness t: beams hang from its top face, columns
// stand under it or on it, capitals hang under it around their own point.
using BoxBounds = std::array<double, 6>;
BoxBounds beam_box(const BeamRecord& beam, double t);
BoxBounds column_box(const ColumnRecord& column, double t);
BoxBounds capital_box(const CapitalRecord& capital);

// The surface loads are drawn as 25 arrows per square metre (a 0.2 m grid); over a larger floor
// the grid widens so that all slabs together carry at most this many.
inline constexpr std::size_t kMaxSurfaceLoadArrows = 10000;
inline constexpr double kSurfaceLoadArrowStep = 0.2;  // m

// The spacing of the arrow grid over these slabs: 0.2 m, or wider where that would exceed
// kMaxSurfaceLoadArrows.
double surface_load_arrow_step(const std::vector<SlabRecord>& slabs);

// Start points of the surface-load arrows over one slab: a grid of the given step from half a step
// inside its low corner, short of its far edges, just above its top face.
std::vector<Point3> surface_load_arrow_starts(const SlabRecord& slab, double thickness,
                                              double step = kSurfaceLoadArrowStep);

}  // namespace corvalen::modeller
