#pragma once

#include <optional>

#include "base/calculated.h"
#include "base/language.h"
#include "base/outcome.h"
#include "base/result_row.h"
#include "base/result_value.h"
#include "base/texts_table.h"
#include "formulas/shear.h"

// Stirrup design of a simply supported beam under uniform dead and live loads: the factored shear
// envelope, the spacing for the shear at d, the spacing checks, and the two stirrup regions of each
// half span (X1 at the designed spacing next to d, X2 at S' next to mid-span).
namespace corvalen::ShearBeamStationPinnedSupport {

struct Inputs {
  double Wd = 0.0;   // kN/m
  double WL = 0.0;   // kN/m
  double Ln = 0.0;   // m
  double d = 0.0;    // mm
  double bw = 0.0;   // mm
  double fc = 0.0;   // MPa
  double n = 0.0;    // stirrup bars, not necessarily whole
  double ds = 0.0;   // mm
  double fyt = 0.0;  // MPa
};

// A spacing that keeps its kind: a whole number of mm (a rounded spacing or a capped limit) or a real.
struct Spacing {
  double mm = 0.0;
  bool whole = false;
  ResultValue value() const;
  QString label_text() const;  // shortest form: "100", "225.0"
};

struct StirrupRegions {
  double Av_s = 0.0;
  double S = 0.0;
  bool S_from_limits = false;  // Vs ≤ 0: S set by S_max and the minimum-steel spacing
  long long S_rounded = 0;
  formulas::SpacingLimit S_max;
  bool S_max_ok = false;
  Spacing S_final;
  double min_steel_spacing = 0.0;
  bool min_steel_ok = false;
  long long S_prime = 0;
  ResultValue V_prime_s = ResultValue::whole(0);
  double V_prime_s_kN = 0.0;
  double Vn = 0.0;
  double X2_unlimited = 0.0;
  double X2 = 0.0;  // m, within 0 .. Ln/2 − d
  bool X2_limited = false;
  double X1_unlimited = 0.0;
  double X1 = 0.0;  // m, within 0 .. Ln/2 − d
  bool X1_limited = false;
};

struct Design {
  double Wu = 0.0;
  double Vu = 0.0;
  double Vu_middle = 0.0;
  double Vu_d = 0.0;
  double Vc = 0.0;
  bool need_stirrups = false;
  double Vs = 0.0;
  double Vs_max = 0.0;
  std::optional<StirrupRegions> regions;  // absent when Vs > Vs_max stops the design
};

// Throws nothing: a zero divisor, an overflow or a spacing that rounds down to 0 mm is a Failure.
Outcome<Design> design_stirrups(const Inputs& in);

// What the two plots draw, kept by the window from the last successful Calculate.
struct PlotValues {
  double Ln = 0.0;         // m
  double Vu = 0.0;         // kN
  double Vu_middle = 0.0;  // kN
  double Vu_d = 0.0;       // kN
  double d = 0.0;          // m
  struct Regions {
    double ds = 0.0;  // mm
    Spacing S;        // S_final
    long long S_prime = 0;
    double X1 = 0.0;  // m
    double X2 = 0.0;  // m
  };
  std::optional<Regions> regions;  // a complete design only
};
PlotValues plot_values(const Inputs& in, const Design& design);

// Rows in table order; `param` of each row indexes `param_names`. A design stopped by Vs > Vs_max
// ends after max_shear_check.
enum Row {
  Wu, Vu, Vu_middle, Vu_d, Vc, Vs, Vs_max, need_check, max_shear_check, Av_s, S, S_rounded, S_max, S_max_check, S_final,
  min_steel_check, S_prime, V_prime_s, Vn, X2, X1, row_count
};

// 21 rows of a complete design, 9 of a stopped one; messages in `language`.
ResultSteps design_rows(const Inputs& in, const Design& design, Language language);

// The rows with the plot values the window's two plots draw from.
Outcome<Calculated<PlotValues>> calculate(const Inputs& in, Language language);

const TextsTable& texts();

}  // namespace corvalen::ShearBeamStationPinnedSupport
