#pragma once

#include <QStringList>
#include <QTableWidget>
#include <QTableWidgetItem>

#include "frame/standard_frame_gui.h"

// Reading the results table of a calculator window in tests.
namespace corvalen::testing {

inline QString cell(const StandardFrame& w, int row, int column) {
  const QTableWidgetItem* item = w.results_table()->item(row, column);
  return item ? item->text() : QString("<no item>");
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

enum AnchorageColumn { parameter_column, formula_column, calculation_column, value_column, unit_column,
                       reference_column, message_column };

}  // namespace corvalen::testing
