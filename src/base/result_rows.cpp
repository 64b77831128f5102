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

bool shows_non_finite(const ResultRow& row, bool infinity_shown) {
  static const QRegularExpression non_finite(QStringLiteral("(^|[^A-Za-z])(inf|nan)([^A-Za-z]|$)"),
                                             QRegularExpression::CaseInsensitiveOption);
  // What stays refused where "inf" is shown on purpose: a negative infinity or a not-a-number.
  static const QRegularExpression not_infinity(QStringLiteral("(-\\s*inf|(^|[^A-Za-z])nan)([^A-Za-z]|$)"),
                                               QRegularExpression::CaseInsensitiveOption);
  const QRegularExpression& refused = infinity_shown ? not_infinity : non_finite;
  for (const QString* cell : {&row.formula, &row.calculation, &row.value})
    if (refused.match(*cell).hasMatch()) return true;
  for (const QString& cell : row.extra)
    if (refused.match(cell).hasMatch()) return true;
  return false;
}

bool shows_non_finite(const std::vector<ResultRow>& rows, bool infinity_shown) {
  for (const ResultRow& row : rows)
    if (shows_non_finite(row, infinity_shown)) return true;
  return false;
}

}  // namespace corvalen
