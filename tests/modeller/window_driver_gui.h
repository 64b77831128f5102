#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <functional>
#include <vector>

#include "modeller/plan_view_gui.h"
#include "modeller/scene_view_gui.h"
#include "modeller/slab_visualizer_gui.h"
#include "support/modal_answer_gui.h"
#include "support/typing_gui.h"

namespace corvalen::modeller::testing {

// Stands in for the VTK view on the offscreen platform: keeps every scene it was asked to show.
class RecordingSceneView : public QWidget, public Scene3DView {
 public:
  explicit RecordingSceneView(QWidget* parent) : QWidget(parent) {}
  QWidget* widget() override { return this; }
  QString component_name() const override { return QStringLiteral("Recorder"); }
  void show_scene(const Scene3D& scene) override {
    scenes.push_back(scene);
    if (on_show) on_show();
  }

  std::vector<Scene3D> scenes;
  std::function<void()> on_show;
};

// A window over a recording 3D view.
struct Modeller {
  RecordingSceneView* view3d = nullptr;
  SlabVisualizer window{[this](QWidget* parent) {
    view3d = new RecordingSceneView(parent);
    return view3d;
  }};

  QLineEdit* field(const char* name) { return window.findChild<QLineEdit*>(QLatin1String(name)); }
  QPushButton* button(const char* name) { return window.findChild<QPushButton*>(QLatin1String(name)); }
  QCheckBox* check(const char* name) { return window.findChild<QCheckBox*>(QLatin1String(name)); }
  void type(const char* name, const QString& text) { corvalen::testing::retype(field(name), text); }
  void press(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }
  const Scene3D& last_scene() const { return view3d->scenes.back(); }
  InteractiveGraphicsView& plan() { return *window.plan_view(); }
};

using corvalen::testing::ModalAnswer;

}  // namespace corvalen::modeller::testing
