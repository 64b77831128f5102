/*
 * Builds one table row's texts, padded with empty cells or cut at the end to the column count.
 */
#include "frame/result_rows.h"

namespace corvalen {

QStringList row_cells(const ResultRow& row, const QStringList& param_names, int columns) {
  // An index outside param_names, such as -1, falls back to the row's own text.
  const QString parameter =
      row.param >= 0 && row.param < param_names.size() ? param_names[row.param] : row.parameter;
  QStringList cells{parameter, row.formula, row.calculation, row.value, row.unit};
  cells << row.extra;
  while (cells.size() < columns) cells << QString();
  while (cells.size() > columns) cells.removeLast();
  return cells;
}

}  // namespace corvalen
