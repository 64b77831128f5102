#pragma once

#include "base/calculated.h"
#include "base/language.h"
#include "base/outcome.h"
#include "base/texts_table.h"
#include "formulas/axial_load.h"

// Gross area a tied or spiral column needs to carry a factored axial load with a chosen steel ratio.
namespace corvalen::AgCompressionOnly {

using formulas::ColumnType;

// The window's texts in both languages, labels included.
const TextsTable& texts();

// Rows in table order; `param` of each row indexes `param_names`.
enum Row { phi, alpha, Ag, row_count };

struct Inputs {
  double fc = 0;     // MPa
  double fy = 0;     // MPa
  double Pu = 0;     // kN
  double rho_g = 0;  // ratio: 0.02 for 2 %
  ColumnType column_type = ColumnType::tied;
};

struct SectionArea {
  double phi = 0;
  double alpha = 0;
  double Ag = 0;  // mm²
};

// Ag = Pu / (α Φ (0.85 fc (1 − ρg) + fy ρg)), Pu in kN turned into N. A zero denominator or a
// value out of range throws MathError.
SectionArea calculate_section_area(double fc, double fy, double Pu, double rho_g, ColumnType type);

// The three rows with empty Reference and Message cells. A ρg of 1 or more is refused with the
// `error_rho_g_ratio` text (a percentage typed where the ratio belongs); a zero denominator or a
// result out of range is a failure.
Outcome<Calculated<SectionArea>> calculate(const Inputs& in, Language language);

}  // namespace corvalen::AgCompressionOnly
