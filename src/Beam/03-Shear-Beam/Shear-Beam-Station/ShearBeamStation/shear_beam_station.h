#pragma once

#include <optional>

#include "Beam/03-Shear-Beam/shear_check_rows.h"
#include "base/language.h"
#include "base/outcome.h"
#include "base/result_row.h"
#include "base/texts_table.h"
#include "formulas/shear_check.h"

// Shear check of a stirrup layout at one section; Vu typed in or taken from a uniform load on a
// simply supported span at the distance column width + free distance + d from the support.
namespace corvalen::ShearBeamStation {

enum class VuMethod { from_uniform_load, direct_input };  // the method list's items in order

struct Inputs {
  formulas::StirrupLayout layout;
  VuMethod method = VuMethod::from_uniform_load;
  double Vu = 0.0;                     // kN, Direct Input
  double wu = 0.0;                     // kN/m, from a uniform load
  double L = 0.0;                      // m
  std::optional<double> B_c;           // mm, when included
  std::optional<double> L_free;        // mm, when included
};

// Rows in table order: R, Vu, then the shared check rows; `param` of each row indexes `param_names`.
enum Row { R, Vu, first_check, row_count = first_check + shear_check::check_row_count };

struct ShearAtSection {
  std::optional<double> R;  // kN, no value in Direct Input
  double Vu = 0.0;          // kN
};

// R = wu L / 2 and Vu = R − wu (B_c + L_free + d) / 1000; Vu is not limited and may be ≤ 0.
ShearAtSection shear_at_section(const Inputs& in);

struct Values {
  ShearAtSection section;
  formulas::ShearCheck check;
};

Outcome<Values> calculate_values(const Inputs& in);

// The 17 rows (R, Vu, then the check), texts of `language`.
Outcome<ResultSteps> calculate(const Inputs& in, Language language);

const TextsTable& texts();

}  // namespace corvalen::ShearBeamStation
