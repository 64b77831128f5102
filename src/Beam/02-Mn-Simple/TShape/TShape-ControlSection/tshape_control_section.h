#pragma once

#include <QString>

#include "base/language.h"
#include "base/outcome.h"
#include "base/result_row.h"
#include "base/texts_table.h"
#include "formulas/effective_flange_width.h"

// The effective flange width of a T-beam: the four inputs and be with its clause.
namespace corvalen::TShapeControlSection {

struct Inputs {
  double bw = 0, Sw = 0, Ln = 0, hf = 0;
  formulas::FlangeBeamType beam_type = formulas::FlangeBeamType::edge;  // by the beam-type list's item
};

// Rows in table order; `param` of each row indexes `param_names`.
enum Row { bw, Sw, Ln, hf, be, row_count };

// Five rows: bw, Sw, Ln, hf, be. Fails only when a value overflows.
Outcome<ResultSteps> calculate(const Inputs& in, Language language);

const TextsTable& texts();

}  // namespace corvalen::TShapeControlSection
