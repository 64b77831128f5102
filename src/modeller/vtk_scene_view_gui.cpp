// The one place that knows VTK: renders a Scene3D description in a QVTKOpenGLNativeWidget.

// First: its thread-pool headers use the name Qt defines as the `emit` keyword.
#include <vtkSMPTools.h>

#include <QSurfaceFormat>
#include <algorithm>
#include <cmath>
#include <QVTKOpenGLNativeWidget.h>
#include <vtkActor.h>
#include <vtkActor2D.h>
#include <vtkArrowSource.h>
#include <vtkAxesActor.h>
#include <vtkBillboardTextActor3D.h>
#include <vtkCamera.h>
#include <vtkCoordinate.h>
#include <vtkCubeSource.h>
#include <vtkDoubleArray.h>
#include <vtkGenericOpenGLRenderWindow.h>
#include <vtkGlyph3D.h>
#include <vtkNew.h>
#include <vtkOrientationMarkerWidget.h>
#include <vtkPointData.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>
#include <vtkTextActor.h>
#include <vtkTextProperty.h>

#include "modeller/scene_view_gui.h"

namespace corvalen::modeller {

namespace {

void set_color(vtkTextProperty* p, const QColor& c) { p->SetColor(c.redF(), c.greenF(), c.blueF()); }

// A text facing the viewer at a 3D point, on a light plate so it reads over any box.
void add_billboard(vtkRenderer* renderer, const QString& text, const Point3& at, double font_size, const QColor& color) {
  vtkNew<vtkBillboardTextActor3D> actor;
  actor->SetInput(text.toUtf8().constData());
  actor->SetPosition(at.x, at.y, at.z);
  vtkTextProperty* p = actor->GetTextProperty();
  p->SetFontSize(static_cast<int>(font_size));
  set_color(p, color);
  p->SetJustificationToCentered();
  p->SetVerticalJustificationToCentered();
  p->SetBackgroundColor(1, 1, 1);
  p->SetBackgroundOpacity(0.6);
  renderer->AddActor(actor);
}

class VtkSceneView final : public QVTKOpenGLNativeWidget, public Scene3DView {
 public:
  explicit VtkSceneView(QWidget* parent) : QVTKOpenGLNativeWidget(parent) {
    // Thousands of small boxes: a thread pool only spins on such tiny pieces of work.
    vtkSMPTools::SetBackend("Sequential");
    setRenderWindow(window_);
    window_->AddRenderer(renderer_);
    renderer_->SetBackground(0.32, 0.34, 0.43);
    // Looking down on the slab from the south-west; later resets keep the direction the user chose.
    vtkCamera* camera = renderer_->GetActiveCamera();
    camera->SetFocalPoint(0, 0, 0);
    camera->SetPosition(-1, -1.6, 1.2);
    camera->SetViewUp(0, 0, 1);
    axes_widget_->SetOrientationMarker(axes_);
    axes_widget_->SetInteractor(window_->GetInteractor());
    axes_widget_->SetViewport(0.0, 0.0, 0.18, 0.18);
    vtkNew<vtkCubeSource> cube;  // centred on the origin, sides of 1
    unit_cube_mapper_->SetInputConnection(cube->GetOutputPort());
  }

  QWidget* widget() override { return this; }
  QString component_name() const override { return QStringLiteral("VTK"); }

  void show_scene(const Scene3D& scene) override {
    renderer_->RemoveAllViewProps();
    axes_widget_->SetEnabled(scene.orientation_axes ? 1 : 0);
    if (scene.orientation_axes) axes_widget_->InteractiveOff();
    for (const SceneBox& box : scene.boxes) add_box(box);
    for (const SceneLabels& set : scene.labels)
      for (std::size_t i = 0; i < set.points.size(); ++i)
        add_billboard(renderer_, set.texts.value(static_cast<int>(i)), set.points[i], set.font_size, Qt::black);
    for (const SceneText& text : scene.texts) add_text(text);
    for (const SceneArrows& arrows : scene.arrows) add_arrows(arrows);
    if (scene.reset_camera) {
      renderer_->ResetCamera();
      // The reset fits the bounding sphere; a flat slab frame fills only part of it.
      renderer_->GetActiveCamera()->Zoom(1.4);
    }
    if (isValid())
      window_->Render();
    else
      update();
  }

 private:
  // Every box is an actor of its own over one shared unit cube, placed and scaled to its bounds.
  void add_box(const SceneBox& box) {
    // A side of no size would leave the cube's normals undefined; a micrometre draws the same.
    static constexpr double kThinnest = 1e-6;
    const auto side = [](double lo, double hi) { return std::max(std::abs(hi - lo), kThinnest); };
    vtkNew<vtkActor> actor;
    actor->SetMapper(unit_cube_mapper_);
    actor->SetPosition((box.bounds[0] + box.bounds[1]) / 2, (box.bounds[2] + box.bounds[3]) / 2,
                       (box.bounds[4] + box.bounds[5]) / 2);
    actor->SetScale(side(box.bounds[0], box.bounds[1]), side(box.bounds[2], box.bounds[3]),
                    side(box.bounds[4], box.bounds[5]));
    actor->GetProperty()->SetColor(box.color.redF(), box.color.greenF(), box.color.blueF());
    actor->GetProperty()->SetOpacity(box.opacity);
    renderer_->AddActor(actor);
  }

  void add_text(const SceneText& text) {
    if (text.at) {
      add_billboard(renderer_, text.text, *text.at, text.font_size, text.color);
      return;
    }
    vtkNew<vtkTextActor> actor;
    actor->SetInput(text.text.toUtf8().constData());
    actor->GetPositionCoordinate()->SetCoordinateSystemToNormalizedViewport();
    actor->GetPositionCoordinate()->SetValue(0.5, 0.97);
    vtkTextProperty* p = actor->GetTextProperty();
    p->SetFontSize(static_cast<int>(text.font_size));
    set_color(p, text.color);
    p->SetJustificationToCentered();
    p->SetVerticalJustificationToTop();
    renderer_->AddActor2D(actor);
  }

  // All arrows of a set are one glyph actor.
  void add_arrows(const SceneArrows& arrows) {
    if (arrows.starts.empty()) return;
    vtkNew<vtkPoints> points;
    vtkNew<vtkDoubleArray> directions;
    directions->SetNumberOfComponents(3);
    directions->SetName("direction");
    points->Allocate(static_cast<vtkIdType>(arrows.starts.size()));
    for (const Point3& p : arrows.starts) {
      points->InsertNextPoint(p.x, p.y, p.z);
      directions->InsertNextTuple3(arrows.direction.x, arrows.direction.y, arrows.direction.z);
    }
    vtkNew<vtkPolyData> starts;
    starts->SetPoints(points);
    starts->GetPointData()->SetVectors(directions);
    vtkNew<vtkArrowSource> arrow;
    vtkNew<vtkGlyph3D> glyphs;
    glyphs->SetSourceConnection(arrow->GetOutputPort());
    glyphs->SetInputData(starts);
    glyphs->SetVectorModeToUseVector();
    glyphs->SetScaleModeToDataScalingOff();
    glyphs->SetScaleFactor(arrows.length);
    glyphs->OrientOn();
    vtkNew<vtkPolyDataMapper> mapper;
    mapper->SetInputConnection(glyphs->GetOutputPort());
    mapper->ScalarVisibilityOff();
    vtkNew<vtkActor> actor;
    actor->SetMapper(mapper);
    actor->GetProperty()->SetColor(arrows.color.redF(), arrows.color.greenF(), arrows.color.blueF());
    renderer_->AddActor(actor);
  }

  vtkNew<vtkGenericOpenGLRenderWindow> window_;
  vtkNew<vtkRenderer> renderer_;
  vtkNew<vtkAxesActor> axes_;
  vtkNew<vtkOrientationMarkerWidget> axes_widget_;
  vtkNew<vtkPolyDataMapper> unit_cube_mapper_;
};

}  // namespace

Scene3DView* make_vtk_scene_view(QWidget* parent) { return new VtkSceneView(parent); }

void prepare_3d_surface_format() { QSurfaceFormat::setDefaultFormat(QVTKOpenGLNativeWidget::defaultFormat()); }

}  // namespace corvalen::modeller
