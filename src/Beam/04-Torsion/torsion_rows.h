#pragma once

#include <QString>
#include <vector>

#include "frame/result_row.h"
#include "frame/result_value.h"

namespace corvalen::torsion_shear {

// The rows of a torsion calculator's table, numbered as its `param_names`: the n-th row added
// takes the n-th Parameter text. Further columns: reference, message.
class RowList {
 public:
  void add(const QString& formula, const QString& calculation, const ResultValue& value,
           const QString& unit, const QString& reference = {}, const QString& message = {});
  std::vector<ResultRow> take() { return std::move(rows_); }
  int size() const { return static_cast<int>(rows_.size()); }

 private:
  std::vector<ResultRow> rows_;
};

// A spacing, limit or count that the design keeps whole is shown as plain digits.
inline ResultValue whole_or_real(double value, bool whole) {
  return whole ? ResultValue::whole(static_cast<long long>(value)) : ResultValue(value);
}

}  // namespace corvalen::torsion_shear

namespace corvalen::torsion_shear {
// A number in a calculation text: two decimals, and never inf or nan (MathError instead).
QString num(double value);
}  // namespace corvalen::torsion_shear

#include "frame/math_guard.h"

namespace corvalen::torsion_shear {
// guarded() for a body that may itself refuse with a Failure.
template <class F>
auto guarded_outcome(F&& body) -> decltype(body()) {
  auto outer = guarded(std::forward<F>(body));
  if (!outer) return outer.failure();
  return std::move(outer.value());
}
}  // namespace corvalen::torsion_shear
