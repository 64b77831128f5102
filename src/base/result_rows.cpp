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

bool shows_non_finite(const ResultRow& row) {
  static const QRegularExpression non_finite(QStringLiteral("(^|[^A-Za-z])(inf|nan)([^A-Za-z]|$)"),
                                             QRegularExpression::CaseInsensitiveOption);
  for (const QString* cell : {&row.formula, &row.calculation, &row.value})
    if (non_finite.match(*cell).hasMatch()) return true;
  for (const QString& cell : row.extra)
    if (non_finite.match(cell).hasMatch()) return true;
  return false;
}

bool shows_non_finite(const std::vector<ResultRow>& rows) {
  for (const ResultRow& row : rows)
    if (shows_non_finite(row)) return true;
  return false;
}

}  // namespace corvalen
