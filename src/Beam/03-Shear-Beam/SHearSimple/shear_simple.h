#pragma once

#include "formulas/shear_check.h"
#include "base/language.h"
#include "base/outcome.h"
#include "base/result_row.h"
#include "base/texts_table.h"

// Shear check of a stirrup layout under a typed factored shear Vu.
namespace corvalen::SHearSimple {

struct Inputs {
  formulas::StirrupLayout layout;
  double Vu = 0.0;  // kN
};

Outcome<formulas::ShearCheck> calculate_values(const Inputs& in);

// The 15 rows Vc .. Result; verdicts in `language`, the minimum-steel note always in Persian.
Outcome<ResultSteps> calculate_shear(const Inputs& in, Language language);

TextsTable texts();

}  // namespace corvalen::SHearSimple
