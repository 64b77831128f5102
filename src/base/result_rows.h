#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "base/result_row.h"
#include "base/result_value.h"

namespace corvalen {

// A result row from its parts; the value goes through format_value.
inline ResultRow make_row(int param, QString formula, QString calculation, const ResultValue& value,
                          QString unit = {}, QStringList extra = {}) {
  ResultRow row;
  row.param = param;
  row.formula = std::move(formula);
  row.calculation = std::move(calculation);
  row.value = format_value(value);
  row.unit = std::move(unit);
  row.extra = std::move(extra);
  return row;
}

// The cells of a row in column order, padded with empty texts to `columns`.
QStringList row_cells(const ResultRow& row, const QStringList& param_names, int columns);

// Whether a row's formula, calculation, value or further cells show an infinity or a
// not-a-number ("inf", "-inf", "nan" as a word of their own), which no result may show.
// With `infinity_shown` a positive "inf" passes: the result of a calculator that shows it on purpose.
bool shows_non_finite(const ResultRow& row, bool infinity_shown = false);
bool shows_non_finite(const std::vector<ResultRow>& rows, bool infinity_shown = false);
// The same over the cell texts of a table.
bool shows_non_finite(const std::vector<QStringList>& table_rows, bool infinity_shown = false);

}  // namespace corvalen
