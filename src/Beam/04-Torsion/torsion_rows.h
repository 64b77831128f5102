#pragma once

#include <QString>
#include <utility>

#include "base/language.h"
#include "base/math_guard.h"
#include "base/outcome.h"
#include "base/result_row.h"
#include "base/result_rows.h"
#include "base/result_value.h"
#include "base/row_builder.h"

// Row building shared by the torsion calculators.
namespace corvalen::torsion_shear {

// A row of a torsion table: its Reference and Message cells beside the value.
inline void add_row(RowBuilder& add, RowNumber row, const QString& formula, const QString& calculation,
                    const ResultValue& value, const QString& unit, const QString& reference = {},
                    const QString& message = {}) {
  add(row, formula, calculation, value, unit, {reference, message});
}

// A number in a calculation text: two decimals; inf or nan throws MathError.
QString num(double value);

// A spacing, limit or count that the design keeps whole is shown as plain digits.
inline ResultValue whole_or_real(double value, bool whole) {
  return whole ? ResultValue::whole(checked_whole(value)) : ResultValue(value);
}

// guarded() for a body that may itself refuse with a Failure (its Outcome passes through whole).
template <class F>
auto guarded_outcome(F&& body) -> decltype(body()) {
  try {
    return body();
  } catch (const MathError& e) {
    return Failure{QString::fromUtf8(e.what())};
  }
}

// A design's rows built guarded: a failed arithmetic step, or a cell that would show inf or nan
// ("math range error"), is the failure to report.
template <class Build>
Outcome<ResultSteps> guarded_rows(Build build) {
  return guarded_outcome([&]() -> Outcome<ResultSteps> {
    ResultSteps steps = build();
    if (shows_non_finite(steps.rows)) return fail(QString::fromUtf8(kMathRange));
    return steps;
  });
}

// The road from inputs to rows a torsion calculator takes: the design numbers first (a refusal
// ends there), then its rows built guarded. The rows, or the failure to report.
template <class Design, class In>
Outcome<ResultSteps> design_steps(Outcome<Design> (*design)(const In&, Language),
                                  ResultSteps (*rows)(const Design&, const In&, Language), const In& in,
                                  Language language) {
  Outcome<Design> g = design(in, language);
  if (!g) return g.failure();
  return guarded_rows([&] { return rows(g.value(), in, language); });
}

}  // namespace corvalen::torsion_shear
