#pragma once

#include <QString>

#include "frame/result_row.h"

namespace corvalen {

// A results row of a six-column table whose last column is the clause (empty by default).
inline ResultRow step_row(QString parameter, QString formula, QString calculation, QString value = {},
                          QString unit = {}, QString clause = {}) {
  ResultRow row;
  row.parameter = std::move(parameter);
  row.formula = std::move(formula);
  row.calculation = std::move(calculation);
  row.value = std::move(value);
  row.unit = std::move(unit);
  row.extra = QStringList{std::move(clause)};
  return row;
}

}  // namespace corvalen
