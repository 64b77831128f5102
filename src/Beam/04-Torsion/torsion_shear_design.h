#pragma once

#include <optional>

#include <QString>

#include "Beam/04-Torsion/torsion_plot_data.h"
#include "formulas/shear.h"
#include "formulas/torsion.h"
#include "base/language.h"
#include "base/outcome.h"
#include "base/result_row.h"
#include "base/texts_table.h"

// The design steps shared by the two shear-and-torsion beam calculators (a beam carrying a
// cantilever slab, an edge beam under compatibility torsion): the shear envelope along the span,
// the stirrup spacing for shear plus torsion, and the longitudinal torsion steel.
// Lengths along the span in m, section sizes in mm, forces in kN, torsion in kN·m.
namespace corvalen::torsion_shear {

inline constexpr double kPhi = formulas::kTorsionPhi;

enum class ShearType { simply_supported = 0, frame = 1 };
enum class SpanType { first = 0, other = 1 };
enum class MiddleShear { zero = 0, non_zero = 1 };

// The inputs both calculators read, in their order on the screen.
struct Inputs {
  double Ln = 0, L = 0, hf = 0, gamma_c = 0, qu_L = 0, Wd_Wall = 0;
  double b = 0, h = 0, d = 0, Cover = 0, ds = 0, fc = 0, fyt = 0, fy = 0, db = 0;
  ShearType shear_type = ShearType::simply_supported;
  SpanType span_type = SpanType::first;
  MiddleShear middle_shear = MiddleShear::zero;
};

struct ShearEnvelope {
  double Vmax_R, Vmax_L;
  double Vu_middle;
  bool middle_zero;  // Zero Middle Shear: shown as the whole number 0
  double m_R, m_L;
  double Vud_R, Vud_L, Vu_d;
};
// The straight shear envelope from the supports to mid-span; `live_load` (unfactored, kN/m) makes
// the mid-span shear.
ShearEnvelope shear_envelope(const Inputs& in, double Wu, double live_load);

struct StirrupDesign {
  double At, Av;
  bool no_shear_steel;  // Vu_d ≤ Φ·Vc: Av shown as the whole number 0
  double At_over_S, Av_over_S;
  double S_initial;
  double min_combined, combined;
  bool minimum_met;  // combined > min_combined
  double Vs;
  double S_max_shear;
  bool S_max_shear_capped;
  double S_max;
  bool S_max_whole;
  long long S2, S;
};
// The closed-stirrup spacing for the shear Vu_d and torsion Tu_d at d (Tu_d > 0). A spacing that
// rounds down to 0 is refused in the words of the texts' error_zero_spacing in `language`.
Outcome<StirrupDesign> design_stirrups(const Inputs& in, const formulas::TorsionTerms& terms, double Vc, double Vu_d,
                                       double Tu_d, const TextsTable& texts, Language language);

struct TorsionReach {
  double X, X1;  // where the torsion has fallen to Tu_final (m from the support), and X − d
};
TorsionReach torsion_reach(const Inputs& in, double Tu_d, double Tu_final);

struct LongitudinalSteel {
  double Al, Al_min;  // Al already raised to Al_min where it fell short
  double n;
  long long n_rounded;
};
LongitudinalSteel longitudinal_steel(const Inputs& in, const formulas::TorsionTerms& terms,
                                     double At_over_S);

// What both designs work out for the section once the torsion at d is known.
struct SectionDesign {
  double Vc;
  formulas::TorsionStress stress;
  StirrupDesign stirrups;
};
// Vc, the stress check and the stirrups for Vu_d and Tu_d. A section without a stirrup core or a
// spacing that rounds down to 0 is refused with its text from `texts` (error_no_stirrup_core,
// error_zero_spacing) in `language`.
Outcome<SectionDesign> design_section(const Inputs& in, const formulas::TorsionTerms& terms, double Vu_d,
                                      double Tu_d, const TextsTable& texts, Language language);

// What both designs hold besides their own loads: the shear envelope, the section's torsion terms,
// the torsion at the support (Tu_max, as plotted) and at d, the section, the torsion the design
// leaves for the rest of the span (Tu_final), where the torsion falls to it and the longitudinal steel.
struct TorsionDesign : SectionDesign {
  ShearEnvelope shear;
  formulas::TorsionTerms terms;
  double Tu_max, Tu_d;
  bool torsion_needed;  // Tu_d > Φ·Tth
  double Tu_final;
  TorsionReach reach;
  LongitudinalSteel steel;
};
// Designs g's section for its shear and torsion at d (design_section) and keeps it in g; the
// refusal where there is one.
std::optional<Failure> keep_section_design(TorsionDesign& g, const Inputs& in, const TextsTable& texts,
                                           Language language);

// Completes a design whose section and Tu_final are known: whether torsion design is needed, the
// reach of the torsion and the longitudinal steel.
void complete_design(TorsionDesign& g, const Inputs& in);

// The plot record of a design.
TorsionPlotData plot_data(const TorsionDesign& design, const Inputs& in);

}  // namespace corvalen::torsion_shear
