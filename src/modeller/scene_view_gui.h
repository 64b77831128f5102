#pragma once

#include <QString>
#include <functional>

#include "modeller/scene3d.h"

class QWidget;

namespace corvalen::modeller {

// The 3D view as the main window sees it: a widget that renders a scene description. The VTK
// view is the real one; headless tests put a stand-in in its place.
class Scene3DView {
 public:
  virtual ~Scene3DView() = default;
  // The widget placed in the window; the window's widget tree owns it.
  virtual QWidget* widget() = 0;
  // The rendering component's name, shown in the window title and the 3D caption.
  virtual QString component_name() const = 0;
  // Removes everything and draws `scene`.
  virtual void show_scene(const Scene3D& scene) = 0;
};

using Scene3DViewFactory = std::function<Scene3DView*(QWidget* parent)>;

// The VTK view (vtk_scene_view_gui.cpp).
Scene3DView* make_vtk_scene_view(QWidget* parent);
// The OpenGL surface format the VTK view needs; set before the application object is built.
void prepare_3d_surface_format();

}  // namespace corvalen::modeller
