/*
 * Lays result rows out as table cells and scans finished cell texts for infinities and nans. The
 * shows_non_finite overloads all come down to one cell test and stop at the first hit.
 */
#include "base/result_rows.h"

#include <QRegularExpression>

namespace corvalen {

QStringList row_cells(const ResultRow& row, const QStringList& param_names, int columns) {
  // A valid index takes the name from the list passed in, which may be in another language than
  // the row's own text; -1 or an index past the end falls back to that text.
  const QString parameter =
      row.param >= 0 && row.param < param_names.size() ? param_names[row.param] : row.parameter;
  QStringList cells{parameter, row.formula, row.calculation, row.value, row.unit};
  // Cells beyond `columns` are dropped from the right, so a count below five cuts into the fixed
  // cells too.
  cells << row.extra;
  while (cells.size() < columns) cells << QString();
  while (cells.size() > columns) cells.removeLast();
  return cells;
}

namespace {

bool cell_shows_non_finite(const QString& cell, bool infinity_shown) {
  // A letter on either side rules a match out: "info" and "finance" pass, while "= inf" and
  // "2*nan" are caught.
  static const QRegularExpression non_finite(QStringLiteral("(^|[^A-Za-z])(inf|nan)([^A-Za-z]|$)"),
                                             QRegularExpression::CaseInsensitiveOption);
  // What stays refused where "inf" is shown on purpose: a negative infinity or a not-a-number.
  static const QRegularExpression not_infinity(QStringLiteral("(-\\s*inf|(^|[^A-Za-z])nan)([^A-Za-z]|$)"),
                                               QRegularExpression::CaseInsensitiveOption);
  // Most cells hold neither word; the expression only looks at those that might.
  const bool might = cell.contains(QLatin1String("inf"), Qt::CaseInsensitive) ||
                     cell.contains(QLatin1String("nan"), Qt::CaseInsensitive);
  return might && (infinity_shown ? not_infinity : non_finite).match(cell).hasMatch();
}

}  // namespace

bool shows_non_finite(const ResultRow& row, bool infinity_shown) {
  // Parameter and unit are not scanned here, whereas the QStringList overload tests every cell it
  // is given.
  for (const QString* cell : {&row.formula, &row.calculation, &row.value})
    if (cell_shows_non_finite(*cell, infinity_shown)) return true;
  for (const QString& cell : row.extra)
    if (cell_shows_non_finite(cell, infinity_shown)) return true;
  return false;
}

bool shows_non_finite(const std::vector<QStringList>& table_rows, bool infinity_shown) {
  for (const QStringList& row : table_rows)
    for (const QString& cell : row)
      if (cell_shows_non_finite(cell, infinity_shown)) return true;
  return false;
}

bool shows_non_finite(const std::vector<ResultRow>& rows, bool infinity_shown) {
  for (const ResultRow& row : rows)
    if (shows_non_finite(row, infinity_shown)) return true;
  return false;
}

}  // namespace corvalen
