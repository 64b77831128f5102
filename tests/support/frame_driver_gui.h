#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTableWidget>
#include <QTableWidgetItem>
#include <QTest>
#include <utility>
#include <vector>

#include "frame/figure_window_gui.h"
#include "frame/standard_frame_gui.h"
#include "support/recording_dialogs_gui.h"
#include "support/typing_gui.h"
#include "support/xlsx_reader.h"

// Driving a standard-frame calculator window in tests the way a user does: typing into its fields
// by key, pressing Calculate, reading its table, exporting and reading the workbook back.
namespace corvalen::testing {

using FieldTexts = std::vector<std::pair<const char*, const char*>>;

// Replaces each field's text by typing it key by key.
inline void type_fields(StandardFrame& w, const FieldTexts& values) {
  for (const auto& [key, text] : values) retype(w.entry(QString::fromUtf8(key)), QString::fromUtf8(text));
}

inline void press_calculate(StandardFrame& w) { QTest::mouseClick(w.calculate_button(), Qt::LeftButton); }

// A results-table cell; a cell the table does not hold reads "<no item>".
inline QString cell(const StandardFrame& w, int row, int column) {
  const QTableWidgetItem* item = w.results_table()->item(row, column);
  return item ? item->text() : QStringLiteral("<no item>");
}

inline QStringList column(const StandardFrame& w, int column) {
  QStringList out;
  for (int r = 0; r < w.results_table()->rowCount(); ++r) out << cell(w, r, column);
  return out;
}

inline QStringList header_texts(const StandardFrame& w) {
  QStringList out;
  for (int c = 0; c < w.results_table()->columnCount(); ++c) out << w.results_table()->horizontalHeaderItem(c)->text();
  return out;
}

// The row whose Parameter cell reads `parameter` (-1 when none).
inline int row_of(const StandardFrame& w, const QString& parameter) {
  for (int r = 0; r < w.results_table()->rowCount(); ++r)
    if (cell(w, r, 0) == parameter) return r;
  return -1;
}

// The Value cell of the row named `parameter`.
inline QString value_of(const StandardFrame& w, const char* parameter) {
  const int row = row_of(w, QString::fromUtf8(parameter));
  return row < 0 ? QStringLiteral("<no row>") : cell(w, row, 3);
}

// Presses Export, answers the save dialog with `path` and reads the written workbook back.
inline XlsxBook export_workbook(StandardFrame& w, RecordingDialogs& dialogs, const QString& path) {
  dialogs.save_answers.push_back(path);
  QTest::mouseClick(w.export_button(), Qt::LeftButton);
  return read_xlsx(path);
}

enum class FigureWindows { shown, all };

// The stand-alone figure windows there are (by default those on screen).
inline std::vector<FigureWindow*> figure_windows(FigureWindows which = FigureWindows::shown) {
  std::vector<FigureWindow*> out;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* f = qobject_cast<FigureWindow*>(w))
      if (which == FigureWindows::all || f->isVisible()) out.push_back(f);
  return out;
}

// Closes and deletes the figure windows on screen.
inline void close_figure_windows() {
  for (FigureWindow* f : figure_windows()) {
    f->close();
    f->deleteLater();
  }
  QApplication::processEvents();
}

}  // namespace corvalen::testing
