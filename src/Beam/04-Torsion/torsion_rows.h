#pragma once

#include <QString>
#include <utility>
#include <vector>

#include "base/language.h"
#include "base/math_guard.h"
#include "base/outcome.h"
#include "base/result_row.h"
#include "base/result_value.h"

// Row building shared by the torsion calculators.
namespace corvalen::torsion_shear {

// The rows of a torsion calculator's table, numbered as its `param_names`: the n-th row added
// takes the n-th Parameter text. Further columns: reference, message. A real value that is not
// finite throws MathError, so no cell ever shows inf or nan.
class RowList {
 public:
  void add(const QString& formula, const QString& calculation, const ResultValue& value,
           const QString& unit, const QString& reference = {}, const QString& message = {});
  std::vector<ResultRow> take() { return std::move(rows_); }
  // The rows as a calculation's result.
  ResultSteps steps() {
    ResultSteps out;
    out.rows = take();
    return out;
  }
  int size() const { return static_cast<int>(rows_.size()); }

 private:
  std::vector<ResultRow> rows_;
};

// A number in a calculation text: two decimals; inf or nan throws MathError.
QString num(double value);

// A spacing, limit or count that the design keeps whole is shown as plain digits.
inline ResultValue whole_or_real(double value, bool whole) {
  return whole ? ResultValue::whole(static_cast<long long>(value)) : ResultValue(value);
}

// guarded() for a body that may itself refuse with a Failure.
template <class F>
auto guarded_outcome(F&& body) -> decltype(body()) {
  auto outer = guarded(std::forward<F>(body));
  if (!outer) return outer.failure();
  return std::move(outer.value());
}

// The road from inputs to rows a torsion calculator takes: the design numbers first (a refusal
// ends there), then its rows built guarded. The rows, or the failure to report.
template <class Design, class In>
Outcome<ResultSteps> design_steps(Outcome<Design> (*design)(const In&, Language),
                                  ResultSteps (*rows)(const Design&, const In&, Language), const In& in,
                                  Language language) {
  Outcome<Design> g = design(in, language);
  if (!g) return g.failure();
  return guarded_outcome([&]() -> Outcome<ResultSteps> { return rows(g.value(), in, language); });
}

}  // namespace corvalen::torsion_shear
