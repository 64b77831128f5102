#pragma once

#include "base/calculated.h"
#include "base/language.h"
#include "base/outcome.h"
#include "base/texts_table.h"
#include "formulas/axial_load.h"

// Pure axial capacity P0, reduced capacity Pr0 and maximum design axial load Pr_max of a
// rectangular tied or spiral column.
namespace corvalen::Compression {

using formulas::ColumnType;

// The window's texts in both languages, labels included.
const TextsTable& texts();

// Rows in table order; `param` of each row indexes `param_names`.
enum Row { Ag, Ast, P0, phi, Pr0, alpha, Pr_max, row_count };

struct Inputs {
  double fc = 0;  // MPa
  double fy = 0;  // MPa
  double b = 0;   // mm
  double h = 0;   // mm
  double n = 0;   // bars, used as typed (a fraction too)
  double db = 0;  // mm
  ColumnType column_type = ColumnType::tied;
};

// The seven rows with empty Reference and Message cells, forces shown in kN; a value out of range
// (a diameter too large to square) is a failure.
Outcome<Calculated<formulas::AxialLoad>> calculate(const Inputs& in, Language language);

}  // namespace corvalen::Compression
