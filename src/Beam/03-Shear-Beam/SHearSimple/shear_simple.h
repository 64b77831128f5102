#pragma once

#include "Beam/03-Shear-Beam/shear_check_rows.h"
#include "base/language.h"
#include "base/outcome.h"
#include "base/result_row.h"
#include "base/texts_table.h"
#include "formulas/shear_check.h"

// Shear check of a stirrup layout under a typed factored shear Vu.
namespace corvalen::SHearSimple {

struct Inputs {
  formulas::StirrupLayout layout;
  double Vu = 0.0;  // kN
};

// Rows in table order (the shared check rows); `param` of each row indexes `param_names`.
constexpr int row_count = shear_check::check_row_count;

Outcome<formulas::ShearCheck> calculate_values(const Inputs& in);

// The 15 rows Vc .. Result; verdicts in `language`, the minimum-steel note always in Persian.
Outcome<ResultSteps> calculate(const Inputs& in, Language language);

const TextsTable& texts();

}  // namespace corvalen::SHearSimple
