/*
 * Drives a StandardFrame by field key and reads its results table back as text, so tests compare
 * plain strings. The row lookups build on one cell reader that turns an absent item into a marker
 * text instead of a null pointer. The figure-window helpers search the application's top-level
 * widgets, so they find windows whichever frame opened them.
 */
#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QString>
#include <QTableWidget>
#include <utility>
#include <vector>

#include "frame/figure_window_gui.h"
#include "frame/standard_frame_gui.h"
#include "support/typing_gui.h"

// Helpers for the torsion calculator windows' tests.
namespace torsion_window_testing {

inline void type_inputs(corvalen::StandardFrame& w, const std::vector<std::pair<const char*, const char*>>& values) {
  for (const auto& [key, value] : values) corvalen::testing::retype(w.entry(key), QString::fromUtf8(value));
}

inline QString cell(const corvalen::StandardFrame& w, int row, int column) {
  const QTableWidgetItem* item = w.results_table()->item(row, column);
  return item ? item->text() : QStringLiteral("<no item>");
}

// Needs a header item in each column, since the pointer is used unchecked.
inline QStringList headers(const corvalen::StandardFrame& w) {
  QStringList out;
  for (int c = 0; c < w.results_table()->columnCount(); ++c)
    out << w.results_table()->horizontalHeaderItem(c)->text();
  return out;
}

// The row whose Parameter cell reads `parameter` (-1 when none).
inline int row_of(const corvalen::StandardFrame& w, const QString& parameter) {
  for (int r = 0; r < w.results_table()->rowCount(); ++r)
    if (cell(w, r, 0) == parameter) return r;
  return -1;
}

// The two marker texts tell a missing row from a missing cell in column 3.
inline QString value_of(const corvalen::StandardFrame& w, const char* parameter) {
  const int row = row_of(w, QString::fromUtf8(parameter));
  return row < 0 ? QStringLiteral("<no row>") : cell(w, row, 3);
}

// The stand-alone figure windows now open; closes and deletes them when asked.
inline std::vector<corvalen::FigureWindow*> figure_windows() {
  std::vector<corvalen::FigureWindow*> out;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* f = qobject_cast<corvalen::FigureWindow*>(w))
      if (f->isVisible()) out.push_back(f);
  return out;
}

inline void close_figure_windows() {
  // figure_windows returns its own list, so closing a window does not disturb this loop.
  for (corvalen::FigureWindow* f : figure_windows()) {
    f->close();
    f->deleteLater();
  }
  QApplication::processEvents();
}

}  // namespace torsion_window_testing
