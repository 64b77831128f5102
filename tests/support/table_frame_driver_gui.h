#pragma once

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTableWidget>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "frame/painted_view_dialog_gui.h"
#include "frame/table_frame_gui.h"
#include "support/calculator_screens_gui.h"
#include "support/frame_driver_gui.h"
#include "support/modal_answer_gui.h"
#include "support/render_folder.h"

// Reading the tables of a table-frame window, its drawings and its renders.
namespace corvalen::testing {

// Every row of a table as its cell texts.
inline std::vector<QStringList> table_cells(const QTableWidget* table) {
  std::vector<QStringList> rows;
  for (int r = 0; r < table->rowCount(); ++r) rows.push_back(row_texts(table, r));
  return rows;
}

// The cells of the row whose Parameter reads `parameter` (empty when there is none).
inline QStringList row_named(const QTableWidget* table, const QString& parameter) {
  for (int r = 0; r < table->rowCount(); ++r)
    if (table->item(r, 0) && table->item(r, 0)->text() == parameter) return row_texts(table, r);
  return {};
}

inline QStringList headers_of(const QTableWidget* table) {
  QStringList out;
  for (int c = 0; c < table->columnCount(); ++c)
    out << (table->horizontalHeaderItem(c) ? table->horizontalHeaderItem(c)->text() : QString());
  return out;
}

// Presses a view button and hands the dialog it opens modally, shown, to `inspect`; the number of
// dialogs of that kind it opened.
template <class Dialog>
int open_view(QPushButton* button, const std::function<void(Dialog&)>& inspect) {
  int opened = 0;
  const ModalAnswer seam([&](QDialog& d) {
    d.show();
    QApplication::processEvents();
    auto* dialog = dynamic_cast<Dialog*>(&d);
    EXPECT_NE(dialog, nullptr) << d.metaObject()->className();
    if (dialog) {
      ++opened;
      inspect(*dialog);
    }
    return 0;
  });
  button->click();
  return opened;
}

// A dialog's view paints what `expected` (a view built from the values it should hold) paints at
// the view's size and font; the view is saved to the render folder as <name>.png for a look.
inline void expect_drawn_as(const PaintedView& shown, PaintedView& expected, const QString& name) {
  expected.setFont(shown.font());
  expected.setMinimumSize(0, 0);  // the dialog gives way to a small screen
  expected.resize(shown.size());
  EXPECT_EQ(shown.image(), expected.image()) << name.toStdString();
  const QString folder = render_folder();
  if (!folder.isEmpty()) shown.image().save(folder + "/" + name + ".png");
}

// Renders a window at the room a maximized window has on the smallest screen, right to left as
// the launcher shows it, into the render folder: `fill` runs in Persian, then again after the
// switch to English, each time followed by an image, <name>_fa.png and <name>_en.png.
inline void render_in_both_languages(CalculatorFrame& w, const QString& name, const std::function<void()>& fill) {
  const QString folder = render_folder();
  load_app_fonts();
  const ScreenStandIn smallest(kSmallestScreen);
  const Qt::LayoutDirection before = QApplication::layoutDirection();
  QApplication::setLayoutDirection(Qt::RightToLeft);
  w.setGeometry(room_of(kSmallestScreen));
  w.show();
  for (const char* language : {"fa", "en"}) {
    if (QString::fromLatin1(language) == QLatin1String("en")) w.language_combo()->setCurrentIndex(1);
    fill();
    OpenedWindow::settle();
    OpenedWindow::settle();  // a tab shown by `fill` lays out its page on the next round
    w.grab().save(folder + "/" + name + "_" + language + ".png");
  }
  QApplication::setLayoutDirection(before);
}

}  // namespace corvalen::testing
