#pragma once

#include <QApplication>
#include <QDialog>
#include <QString>
#include <QStringList>
#include <QTableWidget>
#include <functional>
#include <vector>

#include "base/modal_gui.h"
#include "frame/table_frame_gui.h"
#include "support/frame_driver_gui.h"
#include "support/render_folder.h"

// Reading the tables of a table-frame window and opening its drawing through the modal seam.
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

// While it lives, a modal dialog is shown and handed to `inspect` instead of blocking.
class ModalInspection {
 public:
  explicit ModalInspection(std::function<void(QDialog&)> inspect) {
    current() = std::move(inspect);
    set_modal_runner([](QDialog& dialog) {
      dialog.show();
      QApplication::processEvents();
      if (current()) current()(dialog);
      return 0;
    });
  }
  ~ModalInspection() {
    set_modal_runner(nullptr);
    current() = nullptr;
  }
  ModalInspection(const ModalInspection&) = delete;
  ModalInspection& operator=(const ModalInspection&) = delete;

 private:
  static std::function<void(QDialog&)>& current() {
    static std::function<void(QDialog&)> inspect;
    return inspect;
  }
};

// Renders a window maximized and right to left, as the launcher shows it, into the render
// folder: `fill` runs in Persian, then again after the switch to English, each time followed by
// an image, <name>_fa.png and <name>_en.png.
inline void render_in_both_languages(CalculatorFrame& w, const QString& name, const std::function<void()>& fill) {
  const QString folder = render_folder();
  const Qt::LayoutDirection before = QApplication::layoutDirection();
  QApplication::setLayoutDirection(Qt::RightToLeft);
  w.showMaximized();
  for (const char* language : {"fa", "en"}) {
    if (QString::fromLatin1(language) == QLatin1String("en")) w.language_combo()->setCurrentIndex(1);
    fill();
    QApplication::processEvents();
    w.grab().save(folder + "/" + name + "_" + language + ".png");
  }
  QApplication::setLayoutDirection(before);
}

}  // namespace corvalen::testing
