#pragma once

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

#include "Column/02-P-M/interaction/interaction_frame_gui.h"
#include "base/modal_gui.h"
#include "support/frame_driver_gui.h"
#include "support/render_folder.h"

// Driving the interaction-diagram and slender-column windows: typing into the layers table cell by
// cell, the engine's worked section, and the modal dialogs shown instead of blocking.
namespace corvalen::testing {

// While it lives, a modal dialog is shown, handed to `inspect` (when set) and closed, instead of
// blocking in exec().
class ModalSeam {
 public:
  ModalSeam() { set_modal_runner(&show_instead_of_exec); }
  ~ModalSeam() {
    set_modal_runner(nullptr);
    inspect() = nullptr;
  }
  static std::function<void(QDialog&)>& inspect() {
    static std::function<void(QDialog&)> f;
    return f;
  }

 private:
  static int show_instead_of_exec(QDialog& dialog) {
    dialog.show();
    QApplication::processEvents();
    if (inspect()) inspect()(dialog);
    return 0;
  }
};

// Types a text into a cell as a user does: opens the cell's editor, types, presses Return.
inline void type_cell(QTableWidget* table, int row, int column, const QString& text) {
  table->setCurrentCell(row, column);
  table->editItem(table->item(row, column));
  auto* editor = table->viewport()->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr) << "no editor for cell " << row << "," << column;
  retype(editor, text);
  QTest::keyClick(editor, Qt::Key_Return);
  // The view commits and closes the editor from its queue; the closed editor goes at once, so the
  // next cell's editor is the only one.
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline void type_layer(interaction::InteractionFrame& w, int row, const char* n, const char* db, const char* d) {
  QTableWidget* table = w.layers_table();
  const char* cells[] = {n, db, d};
  for (int c = 0; c < 3; ++c) type_cell(table, row, c, QString::fromUtf8(cells[c]));
}

inline QString layer_cell(const interaction::InteractionFrame& w, int row, int column) {
  const QTableWidgetItem* item = w.layers_table()->item(row, column);
  return item ? item->text() : QString();
}

// The engine's worked section: 400 × 400, cover 40, fc 25, fy 400, three layers of 20 mm bars
// (3 at 60, 2 at 200, 3 at 340 mm), typed deepest first.
inline void type_worked_section(interaction::InteractionFrame& w, const char* fc = "25") {
  type_fields(w, {{"fc", fc}, {"fy", "400"}, {"b", "400"}, {"h", "400"}, {"cover", "40"}});
  type_layer(w, 0, "3", "20", "340");
  type_layer(w, 1, "2", "20", "200");
  type_layer(w, 2, "3", "20", "60");
}

// Every action button's state, in the window's order.
struct Buttons {
  bool calculate, export_, plot, details, section;
  bool operator==(const Buttons& o) const {
    return calculate == o.calculate && export_ == o.export_ && plot == o.plot && details == o.details &&
           section == o.section;
  }
};
inline Buttons buttons(const interaction::InteractionFrame& w) {
  return {w.calculate_button()->isEnabled(), w.export_button()->isEnabled(),
          w.view_button("plot_button")->isEnabled(), w.view_button("details_button")->isEnabled(),
          w.section_button()->isEnabled()};
}
inline std::ostream& operator<<(std::ostream& os, const Buttons& b) {
  return os << "{calculate " << b.calculate << ", export " << b.export_ << ", plot " << b.plot << ", details "
            << b.details << ", section " << b.section << "}";
}

// While it lives the application is laid out right to left, as the launcher has it.
class RightToLeftApplication {
 public:
  RightToLeftApplication() : before_(QApplication::layoutDirection()) {
    QApplication::setLayoutDirection(Qt::RightToLeft);
  }
  ~RightToLeftApplication() { QApplication::setLayoutDirection(before_); }

 private:
  Qt::LayoutDirection before_;
};

// Saves a widget's picture into the render folder, when one is named.
inline void render(QWidget& widget, const QString& name) {
  const QString folder = render_folder();
  if (!folder.isEmpty()) widget.grab().save(folder + "/" + name + ".png");
}

// A window shown under a right-to-left application, as the launcher shows it, with its message
// boxes and save dialogs recorded, its modal dialogs handed to the test and a folder for files.
template <class Window>
class InteractionWindowTest : public ::testing::Test {
 protected:
  InteractionWindowTest() { w.show(); }

  RightToLeftApplication right_to_left;
  RecordingDialogs dialogs;
  ModalSeam seam;
  QTemporaryDir dir;
  Window w;
};

// Saves a window's picture at the two screen sizes it must serve, 1366 × 768 and 1920 × 1080.
inline void render_at_screen_sizes(QWidget& window, const QString& name) {
  if (render_folder().isEmpty()) return;
  const QSize before = window.size();
  for (const QSize size : {QSize(1366, 768), QSize(1920, 1080)}) {
    window.resize(size);
    QApplication::processEvents();
    render(window, name + "_" + QString::number(size.width()));
  }
  window.resize(before);
}

}  // namespace corvalen::testing
