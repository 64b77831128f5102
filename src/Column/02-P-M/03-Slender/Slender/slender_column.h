#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "Column/02-P-M/interaction/interaction_points.h"
#include "Column/02-P-M/interaction/layers_table.h"
#include "Column/02-P-M/interaction/point_rows.h"
#include "Column/02-P-M/interaction/section_fields_gate.h"
#include "base/calculated.h"
#include "base/frame_inputs.h"
#include "base/language.h"
#include "base/outcome.h"
#include "base/result_value.h"
#include "base/texts_table.h"

// The interaction diagram of a column section with, for a slender column in a frame without
// sway, the larger end moment magnified and the point (Pu, Mc) checked against the design diagram.
namespace corvalen::Slender {

using formulas::ColumnType;
using interaction::BarLayer;

// The window's texts in both languages: those of the interaction-diagram window, the slender
// inputs, the slender details dialog and the messages.
const TextsTable& texts();

// In the order of the curvature list.
enum class Curvature { single, double_curvature };

inline constexpr double kSlendernessLimit = 22.0;  // λ up to this needs no magnification
inline constexpr double kDefaultBetaDns = 0.6;

struct Inputs {
  double fc = 0;  // MPa
  double fy = 0;  // MPa
  double b = 0;   // mm
  double h = 0;   // mm
  std::optional<double> pu;  // kN
  ColumnType column_type = ColumnType::tied;
  std::vector<BarLayer> layers;  // as read from the table (interaction::read_layers)
  bool slender_check = false;    // the option: end moments instead of Mu
  std::optional<double> mu;      // kN·m, read while the option is off
  double m1 = 0, m2 = 0;         // kN·m, end moments, used as typed
  double k = 0;                  // effective length factor
  double lu = 0;                 // mm, unsupported length
  std::optional<double> beta_dns;  // blank: 0.6
  Curvature curvature = Curvature::single;
};

// The slenderness quantities of one column. Moments in kN·m, forces in N unless named.
struct Slenderness {
  double Ig = 0, Ag = 0, r = 0, lambda = 0;
  bool magnified = false;  // λ > 22
  // With magnification only:
  double Ec = 0, EI_eff = 0, Pc = 0, Cm = 0;
  bool unstable = false;        // 1000 Pu ≥ 0.75 Pc: no magnifier, no Mc
  double delta = 0;             // δ as used (1 when the formula gives less)
  bool delta_raised = false;    // the formula gave less than 1
  double M2_min = 0;            // Pu (15 + 0.03 h) / 1000
  double M2_used = 0;           // max(M2, M2_min)
  std::optional<double> Mc;     // kN·m; absent when unstable
};

// Ig = b h³/12, r = √(Ig/Ag), λ = K Lu/r; over 22: EI_eff = 0.4 Ec Ig/(1 + β_dns),
// Pc = π² EI_eff/(K Lu)², Cm = 0.6 − 0.4 ratio (ratio M1/M2 in double curvature, −M1/M2 in
// single, unbounded), δ = Cm/(1 − Pu/(0.75 Pc)) and at least 1, Mc = δ max(M2, M2_min). A load of
// 0.75 Pc or more makes the column unstable: it is reported, with no δ and no Mc. Up to 22:
// Mc = M2 as typed. Pu in kN.
Outcome<Slenderness> slender_moment(double fc, double b, double h, double pu, double m1, double m2, double k,
                                    double lu, double beta_dns, Curvature curvature);

// One held quantity of the slender details, in the order held.
struct SlenderDetail {
  QString name;
  ResultValue value;
  QString unit;
};

// λ, r, Ig and Ag; with magnification also Ec, EI_eff, Pc (kN), Cm, δ (the whole number 1 when
// raised), M2_min and Mc; an unstable column holds no δ and no Mc.
std::vector<SlenderDetail> slender_details(const Slenderness& s);

struct Payload {
  interaction::InteractionPoints points;
  std::optional<double> user_pu;
  std::optional<double> user_mu;  // Mc in slender mode (absent when unstable), the typed Mu otherwise
  std::optional<bool> inside;     // set when Pu and the moment are both present
  std::optional<Slenderness> slenderness;  // slender mode only
  std::vector<SlenderDetail> slender_details;
};

// Show Slender Details is offered exactly when slender mode ran with λ over 22.
inline bool offers_slender_details(const Payload& p) { return p.slenderness && p.slenderness->magnified; }

// The six rows with two-decimal values; the last reads "ρg = ...%", then the no-magnification
// text, the eccentricities with M2 and with Mc, and the inside or outside message (or, for an
// unstable column, the instability message, also given as a warning).
Outcome<Calculated<Payload>> calculate(const Inputs& in, Language language);

// The slender details table: name, value (two decimals, or a whole number as its digits), unit.
std::vector<QStringList> slender_detail_rows(const std::vector<SlenderDetail>& details);

// The window's gate: as the interaction-diagram window's, with e and pu ≥ 0 when typed; in slender
// mode pu, m1, m2, k and lu typed and > 0 and beta_dns ≥ 0 when typed (mu not examined); otherwise
// mu ≥ 0 when typed (the slender inputs not examined).
interaction::Gate gate(const FrameInputs& fields, bool slender_mode, const std::vector<interaction::LayerCells>& rows);

}  // namespace corvalen::Slender
