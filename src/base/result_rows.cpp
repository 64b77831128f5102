#include "base/result_rows.h"

#include <QRegularExpression>

namespace corvalen {

QStringList row_cells(const ResultRow& row, const QStringList& param_names, int columns) {
  const QString parameter =
      row.param >= 0 && row.param < param_names.size() ? param_names[row.param] : row.parameter;
  QStringList cells{parameter, row.formula, row.calculation, row.value, row.unit};
  cells << row.extra;
  while (cells.size() < columns) cells << QString();
  while (cells.size() > columns) cells.removeLast();
  return cells;
}

namespace {

bool cell_shows_non_finite(const QString& cell) {
  static const QRegularExpression non_finite(QStringLiteral("(^|[^A-Za-z])(inf|nan)([^A-Za-z]|$)"),
                                             QRegularExpression::CaseInsensitiveOption);
  // Most cells hold neither word; the expression only looks at those that might.
  const bool might = cell.contains(QLatin1String("inf"), Qt::CaseInsensitive) ||
                     cell.contains(QLatin1String("nan"), Qt::CaseInsensitive);
  return might && non_finite.match(cell).hasMatch();
}

}  // namespace

bool shows_non_finite(const ResultRow& row) {
  for (const QString* cell : {&row.formula, &row.calculation, &row.value})
    if (cell_shows_non_finite(*cell)) return true;
  for (const QString& cell : row.extra)
    if (cell_shows_non_finite(cell)) return true;
  return false;
}

bool shows_non_finite(const std::vector<QStringList>& table_rows) {
  for (const QStringList& row : table_rows)
    for (const QString& cell : row)
      if (cell_shows_non_finite(cell)) return true;
  return false;
}

bool shows_non_finite(const std::vector<ResultRow>& rows) {
  for (const ResultRow& row : rows)
    if (shows_non_finite(row)) return true;
  return false;
}

}  // namespace corvalen
