#pragma once

#include <QString>
#include <QStringList>
#include <type_traits>
#include <utility>

#include "base/result_row.h"
#include "base/result_rows.h"
#include "base/result_value.h"

namespace corvalen {

// The rows of a results table, numbered by the calculator's Row enum (model:
// tension_development_length.h): each row's `param` is its enum value and its Parameter text is
// param_names[row] in the language the rows are built in, so a frame can relabel it later.
//
//   RowBuilder add(steps, texts().list(language, "param_names"));
//   add(Ld, "Ld = ...", qformat("{:.2f} ...", x), x, "mm", {reference});
// A row's number: a value of the calculator's Row enum, or a whole number counted from one; never a
// quantity that a local variable named like a row would pass by mistake.
class RowNumber {
 public:
  template <class T, std::enable_if_t<std::is_enum_v<T> || std::is_integral_v<T>, int> = 0>
  RowNumber(T row) : value_(static_cast<int>(row)) {}
  int value() const { return value_; }

 private:
  int value_;
};

class RowBuilder {
 public:
  RowBuilder(ResultSteps& steps, QStringList param_names) : steps_(steps), names_(std::move(param_names)) {}

  ResultRow& operator()(RowNumber row, QString formula, QString calculation, const ResultValue& value,
                        QString unit = {}, QStringList extra = {}) {
    ResultRow r =
        make_row(row.value(), std::move(formula), std::move(calculation), value, std::move(unit), std::move(extra));
    r.parameter = names_.value(row.value());
    steps_.rows.push_back(std::move(r));
    return steps_.rows.back();
  }

 private:
  ResultSteps& steps_;
  QStringList names_;
};

}  // namespace corvalen
