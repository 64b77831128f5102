#pragma once

#include <QColor>
#include <QPoint>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "modeller/scene3d.h"

class QWidget;

namespace corvalen::modeller {

// The 3D view as the main window sees it: a widget that renders a scene description, offers
// point picking and shows a transient message at its upper edge. The VTK view is the real one;
// headless tests put a stand-in in its place.
class Scene3DView {
 public:
  virtual ~Scene3DView() = default;
  // The widget placed in the window; the window's widget tree owns it.
  virtual QWidget* widget() = 0;
  // The rendering component's name, shown in the window title and the 3D caption.
  virtual QString component_name() const = 0;
  // Removes everything but the picking set-up and the transient message, and draws `scene`.
  virtual void show_scene(const Scene3D& scene) = 0;
  // From now on a pick on a drawn surface hands the picked point to `callback`, after the event
  // that made it has been handled; `instruction` tells the user how to pick.
  virtual void enable_point_picking(std::function<void(const Point3&)> callback, const QString& instruction,
                                    double font_size) = 0;
  // One text at the upper edge, replacing an earlier one; it stays until removed.
  virtual void show_transient_message(const SceneText& text) = 0;
  virtual void remove_transient_message() = 0;
};

using Scene3DViewFactory = std::function<Scene3DView*(QWidget* parent)>;

// What a rendering view has drawn, read back from its rendering objects.
struct DrawnBox {
  std::array<double, 6> bounds;  // x min, x max, y min, y max, z min, z max
  QColor color;
  double opacity = 1;
};

struct DrawnScene {
  std::vector<DrawnBox> boxes;
  QStringList labels;           // every point label and 3D text, in drawing order
  std::size_t arrow_count = 0;  // arrows over all glyph sets
  int glyph_actors = 0;
  bool axes = false;
  QString transient_text;
  QColor transient_color;
  QString instruction;
};

// Looks into a rendering view: what it drew and where a model point appears on its widget.
class Scene3DProbe {
 public:
  virtual ~Scene3DProbe() = default;
  virtual DrawnScene drawn() const = 0;
  // The widget pixel (logical, from the top-left) showing a model point; none behind the camera.
  virtual std::optional<QPoint> widget_point(const Point3& point) const = 0;
  // The model point a pick at a widget pixel finds on a drawn surface, if any.
  virtual std::optional<Point3> surface_point(QPoint at) const = 0;
};

// The VTK view (vtk_scene_view_gui.cpp).
Scene3DView* make_vtk_scene_view(QWidget* parent);
// The OpenGL surface format the VTK view needs; set before the application object is built.
void prepare_3d_surface_format();

}  // namespace corvalen::modeller
