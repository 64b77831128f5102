#pragma once

#include <QString>
#include <QStringList>
#include <utility>

#include "base/result_row.h"
#include "base/result_value.h"

namespace corvalen {

// Appends rows to `steps` whose Parameter is the param_names entry of their own position: the
// n-th row added is parameter n. Used as `NumberedRows add(steps, names); add(formula, ...);`.
class NumberedRows {
 public:
  NumberedRows(ResultSteps& steps, QStringList names) : steps_(steps), names_(std::move(names)) {}

  void operator()(QString formula, QString calculation, const ResultValue& value, QString unit) {
    const int i = static_cast<int>(steps_.rows.size());
    steps_.rows.push_back(
        {i, names_.value(i), std::move(formula), std::move(calculation), format_value(value), std::move(unit), {}});
  }

 private:
  ResultSteps& steps_;
  QStringList names_;
};

}  // namespace corvalen
