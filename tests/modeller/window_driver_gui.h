#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QWidget>
#include <functional>
#include <vector>

#include "modeller/plan_view_gui.h"
#include "modeller/scene_view_gui.h"
#include "modeller/slab_visualizer_gui.h"
#include "support/modal_answer_gui.h"
#include "support/recording_dialogs_gui.h"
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
  void enable_point_picking(std::function<void(const Point3&)> callback, const QString& text, double size) override {
    pick = std::move(callback);
    instruction = text;
    instruction_size = size;
  }
  void show_transient_message(const SceneText& text) override { transient = text; }
  void remove_transient_message() override { transient.reset(); }

  std::vector<Scene3D> scenes;
  std::function<void()> on_show;
  std::function<void(const Point3&)> pick;
  QString instruction;
  double instruction_size = 0;
  std::optional<SceneText> transient;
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
  // As a user would: scrolled into view first, where the input panel is taller than the window.
  void press(const char* name) {
    QPushButton* b = button(name);
    for (QWidget* w = b->parentWidget(); w; w = w->parentWidget())
      if (auto* area = qobject_cast<QScrollArea*>(w)) area->ensureWidgetVisible(b);
    QTest::mouseClick(b, Qt::LeftButton);
  }
  const Scene3D& last_scene() const { return view3d->scenes.back(); }
  // The labels the selected columns bear now, in column order.
  QStringList labels_of(const ColumnSelection& selection) {
    QStringList labels;
    for (const ColumnRecord& c : window.model().records().columns)
      if (selection.contains(c.id)) labels << c.label;
    return labels;
  }
  InteractiveGraphicsView& plan() { return *window.plan_view(); }
  // Shown at the smallest screen size the windows are laid out for; false when it never appeared.
  bool show_on_screen() {
    window.resize(1366, 768);
    window.show();
    return QTest::qWaitForWindowExposed(&window);
  }
};

// The message boxes shown, as "title: text".
inline QStringList message_lines(const corvalen::testing::RecordingDialogs& dialogs) {
  QStringList lines;
  for (const auto& m : dialogs.messages) lines << m.title + ": " + m.text;
  return lines;
}

using corvalen::testing::ModalAnswer;

}  // namespace corvalen::modeller::testing
