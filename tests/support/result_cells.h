#pragma once

#include <QStringList>
#include <vector>

#include "base/result_row.h"

namespace corvalen::testing {

// The cells a results table shows for a row: Parameter, Formula, Calculation, Value, Unit, further columns.
inline QStringList row_cells(const ResultRow& row, const QStringList& param_names) {
  QStringList cells{row.param >= 0 && row.param < param_names.size() ? param_names[row.param] : row.parameter,
                    row.formula, row.calculation, row.value, row.unit};
  return cells + row.extra;
}

}  // namespace corvalen::testing
