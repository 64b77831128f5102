#pragma once

#include <QString>

#include "Beam/04-Torsion/torsion_rows.h"
#include "Beam/04-Torsion/torsion_shear_design.h"
#include "base/language.h"
#include "base/texts_table.h"

// Result rows the two shear-and-torsion calculators show alike, group by group in table order.
// Each group adds its rows from `first` on, the calculator's Row of the group's first row.
namespace corvalen::torsion_shear {

// The rows of the core group (X0 .. S (updated)) and of the tail (X .. n (rounded)).
inline constexpr int kCoreRows = 25;
inline constexpr int kTailRows = 6;

void add_beam_dead_load_row(RowBuilder& add, RowNumber first, const Inputs& in, double Wd_Beam);
// Vmax_R and Vmax_L.
void add_support_shear_rows(RowBuilder& add, RowNumber first, const Inputs& in, double Wu, const ShearEnvelope& e);
// Vu_middle, from the live load named `load_name` in the formula and written `load_text` in the
// calculation.
void add_middle_shear_row(RowBuilder& add, RowNumber first, const Inputs& in, const QString& load_name,
                          const QString& load_text, const ShearEnvelope& e);
// m_R, m_L, Vud_R, Vud_L and Vu_d.
void add_shear_at_d_rows(RowBuilder& add, RowNumber first, const Inputs& in, const ShearEnvelope& e);
// L1, Pcp and Acp.
void add_flange_rows(RowBuilder& add, RowNumber first, const Inputs& in, const formulas::TorsionTerms& t);

// X0 to S (updated): section core, stress check, stirrup design and spacings.
struct CoreRowsInput {
  const formulas::TorsionTerms& terms;
  double Vc;
  double Vu_d;
  double Tu_d;
  const formulas::TorsionStress& stress;
  QString condition_text;  // the change-dimensions text, or the torsion message while the check passes
  QString condition_message;  // the change-dimensions text, or empty
  const StirrupDesign& stirrups;
  QString control_message;
};
void add_core_to_spacing_rows(RowBuilder& add, RowNumber first, const Inputs& in, const CoreRowsInput& c);
// The input of those rows with their messages from `texts` in `language`: the change-dimensions
// text while the stress check fails, else whether torsion needs designing; the stirrup control.
CoreRowsInput core_rows_input(const formulas::TorsionTerms& terms, double Vc, double Vu_d, double Tu_d,
                              const formulas::TorsionStress& stress, bool torsion_needed,
                              const StirrupDesign& stirrups, const TextsTable& texts, Language language);

// X, X1, Al, Al_min, n and n (rounded).
void add_reach_and_steel_rows(RowBuilder& add, RowNumber first, const Inputs& in, const formulas::TorsionTerms& t,
                              double At_over_S, double Tu_d, double Tu_final, const TorsionReach& r,
                              const LongitudinalSteel& l);

}  // namespace corvalen::torsion_shear
