#pragma once

#include <QString>

#include "formulas/effective_flange_width.h"
#include "base/outcome.h"
#include "base/result_row.h"
#include "base/texts_table.h"

// The effective flange width of a T-beam: the four inputs and be with its clause.
namespace corvalen::TShapeControlSection {

struct Inputs {
  double bw = 0, Sw = 0, Ln = 0, hf = 0;
  formulas::FlangeBeamType beam_type = formulas::FlangeBeamType::edge;
};

// Five rows: bw, Sw, Ln, hf, be. Fails only when a value overflows.
Outcome<ResultSteps> calculate_effective_width(const Inputs& in);

const TextsTable& texts();

}  // namespace corvalen::TShapeControlSection
