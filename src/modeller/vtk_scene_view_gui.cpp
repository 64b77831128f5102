// The one place that knows VTK: renders a Scene3D description in a QVTKOpenGLNativeWidget and
// picks points on it.

// First: its thread-pool headers use the name Qt defines as the `emit` keyword.
#include <vtkSMPTools.h>

#include <QMetaObject>
#include <QMouseEvent>
#include <QSurfaceFormat>
#include <QVTKOpenGLNativeWidget.h>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vtkActor.h>
#include <vtkArrowSource.h>
#include <vtkAxesActor.h>
#include <vtkCallbackCommand.h>
#include <vtkCamera.h>
#include <vtkCellArray.h>
#include <vtkCellPicker.h>
#include <vtkCoordinate.h>
#include <vtkCubeSource.h>
#include <vtkDoubleArray.h>
#include <vtkFloatArray.h>
#include <vtkGenericOpenGLRenderWindow.h>
#include <vtkGlyph3D.h>
#include <vtkImageData.h>
#include <vtkInteractorStyleTrackballCamera.h>
#include <vtkMatrix4x4.h>
#include <vtkNew.h>
#include <vtkOrientationMarkerWidget.h>
#include <vtkPointData.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkPolyDataMapper2D.h>
#include <vtkPropCollection.h>
#include <vtkProperty.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>
#include <vtkShaderProperty.h>
#include <vtkSmartPointer.h>
#include <vtkTextActor.h>
#include <vtkTextProperty.h>
#include <vtkTexture.h>
#include <vtkTexturedActor2D.h>

#include "modeller/label_atlas.h"
#include "modeller/scene_view_gui.h"

namespace corvalen::modeller {

namespace {

constexpr int kClickSlack = 3;  // pixels a press may move and still be a click, not a turn

void set_color(vtkTextProperty* p, const QColor& c) { p->SetColor(c.redF(), c.greenF(), c.blueF()); }

QColor color_of(const double rgb[3]) {
  return QColor::fromRgbF(std::clamp(rgb[0], 0.0, 1.0), std::clamp(rgb[1], 0.0, 1.0), std::clamp(rgb[2], 0.0, 1.0));
}

// The camera's projection of the moment, from model points to the renderer's normalised device
// coordinates.
vtkMatrix4x4* projection(vtkRenderer* renderer) {
  return renderer->GetActiveCamera()->GetCompositeProjectionTransformMatrix(renderer->GetTiledAspectRatio(), -1, 1);
}

// Where a model point is drawn, in the renderer's pixels from its lower left corner; none for a
// point behind the camera.
std::optional<std::array<double, 2>> display_point(vtkRenderer* renderer, vtkMatrix4x4* projection, const Point3& p) {
  const double in[4] = {p.x, p.y, p.z, 1.0};
  double out[4];
  projection->MultiplyPoint(in, out);
  if (!(out[3] > 0)) return std::nullopt;
  const int* size = renderer->GetSize();
  return std::array<double, 2>{(out[0] / out[3] + 1) / 2 * size[0], (out[1] / out[3] + 1) / 2 * size[1]};
}

// A text at the upper edge of the view (or, with `bottom_right`, at its lower right corner).
void place_edge_text(vtkTextActor* actor, const QString& text, double font_size, const QColor& color,
                     bool bottom_right = false) {
  actor->SetInput(text.toUtf8().constData());
  actor->GetPositionCoordinate()->SetCoordinateSystemToNormalizedViewport();
  vtkTextProperty* p = actor->GetTextProperty();
  p->SetFontSize(static_cast<int>(font_size));
  set_color(p, color);
  if (bottom_right) {
    actor->GetPositionCoordinate()->SetValue(0.99, 0.02);
    p->SetJustificationToRight();
    p->SetVerticalJustificationToBottom();
  } else {
    actor->GetPositionCoordinate()->SetValue(0.5, 0.97);
    p->SetJustificationToCentered();
    p->SetVerticalJustificationToTop();
  }
}

vtkSmartPointer<vtkTexture> texture_of(const QImage& page) {
  // VTK's images start at the bottom row.
  vtkNew<vtkImageData> image;
  image->SetDimensions(page.width(), page.height(), 1);
  image->AllocateScalars(VTK_UNSIGNED_CHAR, 4);
  auto* out = static_cast<unsigned char*>(image->GetScalarPointer());
  const std::size_t row_bytes = static_cast<std::size_t>(page.width()) * 4;
  for (int y = 0; y < page.height(); ++y)
    std::copy_n(page.constScanLine(page.height() - 1 - y), row_bytes, out + static_cast<std::size_t>(y) * row_bytes);
  auto texture = vtkSmartPointer<vtkTexture>::New();
  texture->SetInputData(image);
  texture->InterpolateOff();  // labels are drawn pixel for pixel
  texture->PremultipliedAlphaOn();
  return texture;
}

// Every label of the scene, drawn at its projected point on top of the boxes: one textured
// overlay per atlas page, whose quads follow the camera at every render.
class LabelLayer {
 public:
  explicit LabelLayer(vtkRenderer* renderer) : renderer_(renderer) {
    follow_->SetClientData(this);
    follow_->SetCallback([](vtkObject*, unsigned long, void* self, void*) { static_cast<LabelLayer*>(self)->place(); });
    renderer_->AddObserver(vtkCommand::StartEvent, follow_);
  }
  ~LabelLayer() { renderer_->RemoveObserver(follow_); }

  // Pictures come from the atlas, which keeps what it drew from one scene to the next; only a
  // page that gained pictures is uploaded again.
  void show(const std::vector<Point3>& anchors, const std::vector<LabelText>& labels, int font_size, double ratio) {
    if (!atlas_ || font_size != font_size_ || ratio != ratio_) {
      atlas_ = std::make_unique<LabelAtlas>(font_size, ratio);
      font_size_ = font_size;
      ratio_ = ratio;
    }
    texts_.clear();
    for (const LabelText& label : labels) texts_ << label.text;
    const std::vector<LabelSprite> sprites = atlas_->place(labels);
    const std::vector<QImage>& images = atlas_->pages();
    for (std::size_t p = images.size(); p < pages_.size(); ++p) renderer_->RemoveActor2D(pages_[p].actor);
    pages_.resize(images.size());
    for (Page& page : pages_) page.labels.clear();
    for (std::size_t k = 0; k < labels.size(); ++k) {
      const LabelSprite& sprite = sprites[k];
      if (!sprite.source.isEmpty()) pages_[static_cast<std::size_t>(sprite.page)].labels.push_back({anchors[k], sprite.source});
    }
    for (std::size_t p = 0; p < pages_.size(); ++p)
      build_page(pages_[p], images[p], atlas_->page_changed(static_cast<int>(p)));
  }

  const QStringList& texts() const { return texts_; }

 private:
  struct Placed {
    Point3 anchor;
    QRect source;
  };
  struct Page {
    std::vector<Placed> labels;
    vtkSmartPointer<vtkPoints> corners;
    vtkSmartPointer<vtkPolyData> quads;
    vtkSmartPointer<vtkPolyDataMapper2D> mapper;
    vtkSmartPointer<vtkTexturedActor2D> actor;
  };

  void build_page(Page& page, const QImage& image, bool changed) {
    const vtkIdType n = static_cast<vtkIdType>(page.labels.size());
    page.corners = vtkSmartPointer<vtkPoints>::New();
    page.corners->SetNumberOfPoints(4 * n);
    vtkNew<vtkFloatArray> uv;
    uv->SetNumberOfComponents(2);
    uv->SetNumberOfTuples(4 * n);
    vtkNew<vtkCellArray> cells;
    cells->AllocateExact(n, 4 * n);
    const float w = static_cast<float>(image.width()), h = static_cast<float>(image.height());
    for (vtkIdType k = 0; k < n; ++k) {
      const QRect& r = page.labels[static_cast<std::size_t>(k)].source;
      const float u0 = r.left() / w, u1 = (r.left() + r.width()) / w;
      const float v0 = 1.0f - (r.top() + r.height()) / h, v1 = 1.0f - r.top() / h;
      const float corners[4][2] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
      for (vtkIdType c = 0; c < 4; ++c) uv->SetTuple(4 * k + c, corners[c]);
      const vtkIdType quad[4] = {4 * k, 4 * k + 1, 4 * k + 2, 4 * k + 3};
      cells->InsertNextCell(4, quad);
    }
    page.quads = vtkSmartPointer<vtkPolyData>::New();
    page.quads->SetPoints(page.corners);
    page.quads->SetPolys(cells);
    page.quads->GetPointData()->SetTCoords(uv);
    if (!page.actor) {
      page.mapper = vtkSmartPointer<vtkPolyDataMapper2D>::New();
      page.actor = vtkSmartPointer<vtkTexturedActor2D>::New();
      page.actor->SetMapper(page.mapper);
      page.actor->PickableOff();
      renderer_->AddActor2D(page.actor);
      changed = true;
    }
    page.mapper->SetInputData(page.quads);
    if (changed) page.actor->SetTexture(texture_of(image));
    place_page(page, nullptr);
  }

  // The quads at the labels' projected points, whole pixels so the text stays crisp.
  void place() {
    if (pages_.empty()) return;
    vtkMatrix4x4* m = projection(renderer_);
    for (Page& page : pages_) place_page(page, m);
  }

  void place_page(Page& page, vtkMatrix4x4* m) {
    for (std::size_t k = 0; k < page.labels.size(); ++k) {
      const Placed& label = page.labels[k];
      std::array<double, 2> at{-1e6, -1e6};  // off the view until projected
      if (m) at = display_point(renderer_, m, label.anchor).value_or(at);
      const double x0 = std::floor(at[0] - label.source.width() / 2.0);
      const double y0 = std::floor(at[1] - label.source.height() / 2.0);
      const double x1 = x0 + label.source.width(), y1 = y0 + label.source.height();
      const vtkIdType first = static_cast<vtkIdType>(4 * k);
      page.corners->SetPoint(first, x0, y0, 0);
      page.corners->SetPoint(first + 1, x1, y0, 0);
      page.corners->SetPoint(first + 2, x1, y1, 0);
      page.corners->SetPoint(first + 3, x0, y1, 0);
    }
    page.corners->Modified();
  }

  vtkRenderer* renderer_;
  vtkNew<vtkCallbackCommand> follow_;
  std::unique_ptr<LabelAtlas> atlas_;
  int font_size_ = 0;
  double ratio_ = 0;
  std::vector<Page> pages_;
  QStringList texts_;
};

class VtkSceneView final : public QVTKOpenGLNativeWidget, public Scene3DView, public Scene3DProbe {
 public:
  explicit VtkSceneView(QWidget* parent) : QVTKOpenGLNativeWidget(parent), labels_(renderer_) {
    // Thousands of small boxes: a thread pool only spins on such tiny pieces of work.
    vtkSMPTools::SetBackend("Sequential");
    // Without a graphics card every sample is drawn in software: eight per pixel, VTK's default,
    // cost more than all the boxes together, for edges that read as well without.
    window_->SetMultiSamples(0);
    setRenderWindow(window_);
    window_->AddRenderer(renderer_);
    renderer_->SetBackground(0.32, 0.34, 0.43);
    // Looking down on the slab from the south-west; later resets keep the direction the user chose.
    vtkCamera* camera = renderer_->GetActiveCamera();
    camera->SetFocalPoint(0, 0, 0);
    camera->SetPosition(-1, -1.6, 1.2);
    camera->SetViewUp(0, 0, 1);
    window_->GetInteractor()->SetInteractorStyle(style_);
    axes_widget_->SetOrientationMarker(axes_);
    axes_widget_->SetInteractor(window_->GetInteractor());
    axes_widget_->SetViewport(0.0, 0.0, 0.18, 0.18);
    cube_mapper_->SetInputConnection(cube_->GetOutputPort());  // centred on the origin, sides of 1
    picker_->SetTolerance(1e-6);
  }

  QWidget* widget() override { return this; }
  QString component_name() const override { return QStringLiteral("VTK"); }

  void show_scene(const Scene3D& scene) override {
    axes_widget_->SetEnabled(scene.orientation_axes ? 1 : 0);
    if (scene.orientation_axes) axes_widget_->InteractiveOff();
    show_boxes(scene.boxes);
    show_labels(scene);
    for (vtkActor* actor : glyphs_) renderer_->RemoveActor(actor);
    glyphs_.clear();
    arrow_count_ = 0;
    for (const SceneArrows& arrows : scene.arrows) add_arrows(arrows);
    for (vtkTextActor* actor : edge_texts_) renderer_->RemoveActor2D(actor);
    edge_texts_.clear();
    for (const SceneText& text : scene.texts)
      if (!text.at) add_edge_text(text);
    if (scene.reset_camera) {
      renderer_->ResetCamera();
      // The reset fits the bounding sphere; a flat slab frame fills only part of it.
      renderer_->GetActiveCamera()->Zoom(1.4);
    }
    render();
  }

  void enable_point_picking(std::function<void(const Point3&)> callback, const QString& instruction,
                            double font_size) override {
    pick_callback_ = std::move(callback);
    instruction_text_ = instruction;
    place_edge_text(instruction_, instruction, font_size, Qt::white, true);
    renderer_->AddActor2D(instruction_);
  }

  void show_transient_message(const SceneText& text) override {
    place_edge_text(transient_, text.text, text.font_size, text.color);
    transient_text_ = text.text;
    transient_color_ = text.color;
    if (!transient_shown_) renderer_->AddActor2D(transient_);
    transient_shown_ = true;
    render();
  }

  void remove_transient_message() override {
    if (!transient_shown_) return;
    renderer_->RemoveActor2D(transient_);
    transient_shown_ = false;
    transient_text_.clear();
    render();
  }

  DrawnScene drawn() const override {
    DrawnScene d;
    for (const auto& [key, style] : styles_) {
      for (std::size_t k = 0; k < style.used; ++k) {
        vtkActor* actor = style.actors[k];
        DrawnBox box;
        actor->GetBounds(box.bounds.data());
        box.color = color_of(actor->GetProperty()->GetColor());
        box.opacity = actor->GetProperty()->GetOpacity();
        d.boxes.push_back(box);
      }
    }
    d.labels = labels_.texts();
    d.arrow_count = arrow_count_;
    d.glyph_actors = static_cast<int>(glyphs_.size());
    d.axes = axes_widget_->GetEnabled() != 0;
    if (transient_shown_) {
      d.transient_text = transient_text_;
      d.transient_color = transient_color_;
    }
    d.instruction = instruction_text_;
    return d;
  }

  std::optional<QPoint> widget_point(const Point3& p) const override {
    const std::optional<std::array<double, 2>> at = display_point(renderer_, projection(renderer_), p);
    if (!at || !std::isfinite((*at)[0]) || !std::isfinite((*at)[1])) return std::nullopt;
    const double ratio = devicePixelRatioF();
    const int height = renderer_->GetSize()[1];
    return QPoint(static_cast<int>(std::lround((*at)[0] / ratio)),
                  static_cast<int>(std::lround((height - 1 - (*at)[1]) / ratio)));
  }

  std::optional<Point3> surface_point(QPoint at) const override {
    const double ratio = devicePixelRatioF();
    const int height = renderer_->GetSize()[1];
    return pick_display(static_cast<int>(at.x() * ratio), static_cast<int>(height - at.y() * ratio - 1));
  }

 private:
  struct BoxStyle {
    vtkSmartPointer<vtkProperty> property;
    std::vector<vtkSmartPointer<vtkActor>> actors;
    std::size_t used = 0;
  };

  void render() {
    if (isValid())
      window_->Render();
    else
      update();
  }

  // Every box is an actor of its own over one shared unit cube, placed and scaled to its bounds.
  // Boxes of one colour and opacity share a property, and the actors stay from one scene to the
  // next: a refresh moves them instead of building new ones, which VTK draws far faster.
  void show_boxes(const std::vector<SceneBox>& boxes) {
    for (auto& [key, style] : styles_) style.used = 0;
    for (const SceneBox& box : boxes) place_box(box);
    for (auto& [key, style] : styles_) {
      for (std::size_t k = style.used; k < style.actors.size(); ++k) renderer_->RemoveActor(style.actors[k]);
      style.actors.resize(style.used);
    }
  }

  void place_box(const SceneBox& box) {
    BoxStyle& style = styles_[{box.color.rgba(), box.opacity}];
    if (!style.property) {
      style.property = vtkSmartPointer<vtkProperty>::New();
      style.property->SetColor(box.color.redF(), box.color.greenF(), box.color.blueF());
      style.property->SetOpacity(box.opacity);
    }
    if (style.used == style.actors.size()) {
      auto actor = vtkSmartPointer<vtkActor>::New();
      actor->SetMapper(cube_mapper_);
      actor->SetProperty(style.property);
      // One shader property for all: VTK rebuilds an actor's shader whenever its shader property
      // is newer than the last build, which a property of its own always is on its first render.
      actor->SetShaderProperty(shader_property_);
      // What AddActor does, without its search of every prop already there (quadratic in boxes).
      renderer_->GetViewProps()->AddItem(actor);
      actor->AddConsumer(renderer_);
      style.actors.push_back(actor);
    }
    vtkActor* actor = style.actors[style.used++];
    // A side of no size would leave the cube's normals undefined; a micrometre draws the same.
    static constexpr double kThinnest = 1e-6;
    const auto& b = box.bounds;
    const auto side = [](double lo, double hi) { return std::max(std::abs(hi - lo), kThinnest); };
    actor->SetPosition((b[0] + b[1]) / 2, (b[2] + b[3]) / 2, (b[4] + b[5]) / 2);
    actor->SetScale(side(b[0], b[1]), side(b[2], b[3]), side(b[4], b[5]));
  }

  void show_labels(const Scene3D& scene) {
    std::vector<Point3> anchors;
    std::vector<LabelText> texts;
    int font_size = 12;
    for (const SceneLabels& set : scene.labels) {
      font_size = static_cast<int>(set.font_size);
      for (std::size_t i = 0; i < set.points.size(); ++i) {
        anchors.push_back(set.points[i]);
        texts.push_back({set.texts.value(static_cast<int>(i)), Qt::black});
      }
    }
    for (const SceneText& text : scene.texts) {
      if (!text.at) continue;
      anchors.push_back(*text.at);
      texts.push_back({text.text, text.color});
    }
    labels_.show(anchors, texts, font_size, devicePixelRatioF());
  }

  void add_edge_text(const SceneText& text) {
    vtkNew<vtkTextActor> actor;
    place_edge_text(actor, text.text, text.font_size, text.color);
    renderer_->AddActor2D(actor);
    edge_texts_.push_back(actor.Get());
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
    // Three sides read as an arrow at the size these are drawn, at half the triangles of six.
    arrow->SetTipResolution(3);
    arrow->SetShaftResolution(3);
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
    auto actor = vtkSmartPointer<vtkActor>::New();
    actor->SetMapper(mapper);
    actor->GetProperty()->SetColor(arrows.color.redF(), arrows.color.greenF(), arrows.color.blueF());
    actor->PickableOff();  // a pick goes through the arrows to the slab under them
    renderer_->AddActor(actor);
    glyphs_.push_back(actor);
    arrow_count_ += arrows.starts.size();
  }

  // A click (a press and release at one place) picks; a drag turns the camera. The mouse is read
  // here, ahead of VTK's interactor, whose camera style holds the mouse while a button is down.
  bool event(QEvent* e) override {
    const bool handled = QVTKOpenGLNativeWidget::event(e);
    if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease) {
      auto* mouse = static_cast<QMouseEvent*>(e);
      if (mouse->button() == Qt::LeftButton) {
        if (e->type() == QEvent::MouseButtonPress)
          press_at_ = mouse->pos();
        else
          clicked(mouse->pos());
      }
    }
    return handled;
  }

  // The callback runs once this event is over, since it may rebuild the whole scene.
  void clicked(QPoint at) {
    const bool click = press_at_ && (at - *press_at_).manhattanLength() <= kClickSlack;
    press_at_.reset();
    if (!click || !pick_callback_) return;
    const std::optional<Point3> picked = surface_point(at);
    if (!picked) return;
    QMetaObject::invokeMethod(
        this, [this, point = *picked] { pick_callback_(point); }, Qt::QueuedConnection);
  }

  std::optional<Point3> pick_display(int x, int y) const {
    if (!picker_->Pick(x, y, 0, renderer_)) return std::nullopt;
    double p[3];
    picker_->GetPickPosition(p);
    return Point3{p[0], p[1], p[2]};
  }

  vtkNew<vtkGenericOpenGLRenderWindow> window_;
  vtkNew<vtkRenderer> renderer_;
  vtkNew<vtkInteractorStyleTrackballCamera> style_;
  vtkNew<vtkAxesActor> axes_;
  vtkNew<vtkOrientationMarkerWidget> axes_widget_;
  vtkNew<vtkCubeSource> cube_;
  vtkNew<vtkPolyDataMapper> cube_mapper_;
  vtkNew<vtkShaderProperty> shader_property_;
  std::map<std::pair<QRgb, double>, BoxStyle> styles_;
  LabelLayer labels_;
  std::vector<vtkSmartPointer<vtkActor>> glyphs_;
  std::size_t arrow_count_ = 0;
  std::vector<vtkSmartPointer<vtkTextActor>> edge_texts_;

  vtkNew<vtkTextActor> transient_;
  bool transient_shown_ = false;
  QString transient_text_;
  QColor transient_color_;
  vtkNew<vtkTextActor> instruction_;
  QString instruction_text_;

  vtkNew<vtkCellPicker> picker_;
  std::optional<QPoint> press_at_;
  std::function<void(const Point3&)> pick_callback_;
};

}  // namespace

Scene3DView* make_vtk_scene_view(QWidget* parent) { return new VtkSceneView(parent); }

void prepare_3d_surface_format() { QSurfaceFormat::setDefaultFormat(QVTKOpenGLNativeWidget::defaultFormat()); }

}  // namespace corvalen::modeller
