#pragma once

#include <QString>
#include <vector>

#include "base/calculated.h"
#include "base/language.h"
#include "base/outcome.h"
#include "base/result_value.h"
#include "base/texts_table.h"
#include "formulas/slab.h"

// Design of a 1000 mm strip of a one-way solid slab, one simply supported span or two equal
// continuous spans: minimum thickness, factored load, moments and shears, main steel and bar
// spacing at each critical section, one-way shear without stirrups and temperature steel.
// Loads in kg/m², density in kg/m³ (turned into kN with g), lengths in mm, strengths in MPa.
namespace corvalen::SlabOneWay {

// In the order of the span-type option list.
enum class SpanType { one_span, two_spans };

struct Inputs {
  double h = 0;       // slab thickness, mm
  double fy = 0;      // MPa
  double ln = 0;      // span, mm
  formulas::SlabSupport support = formulas::SlabSupport::simply_supported;  // thickness rule only
  double fc = 0;      // MPa
  double rho_c = 2400;  // concrete density, kg/m³
  double wsus_d = 0;  // added dead load, kg/m²
  double wl = 0;      // live load, kg/m²
  SpanType span = SpanType::one_span;
  double d = 0;       // effective depth, mm
  double db = 0;      // main bar diameter, mm
  double ds = 0;      // temperature bar diameter, mm
  double cc = 20;     // cover, mm
  double es = 200000;  // MPa
  double nu = 0;      // axial force, kN (the window has no input for it)
};

inline constexpr double kStripWidth = 1000.0;
inline constexpr double kFlexurePhi = 0.9;
inline constexpr double kShearPhi = 0.75;
inline constexpr double kSpacingStep = 25.0;
// Bars closer than this cannot be placed and concreted well in a slab: a required spacing that
// rounds below it calls for a larger bar instead of a denser one.
inline constexpr long long kPracticalMinSpacing = 100;

// A spacing as the table shows it: a whole number where a constant limit set it, else a real.
struct Spacing {
  double mm = 0;
  bool whole = false;
  ResultValue value() const;
};

// One critical section's main steel.
struct SectionDesign {
  enum class Check { ok, above_max, no_root };
  double mu = 0;          // kN·m/m
  double mn = 0;          // kN·m/m
  double as_calc = 0;     // mm²/m from the quadratic; +inf when no real root
  double as = 0;          // max(as_calc, As_min)
  Check check = Check::ok;
  double s_required = 0;  // (π db²/4)/As × 1000, mm; 0 for an infinite As
  Spacing s_bar;          // the required spacing capped by S_max
  long long s_final = 0;  // s_bar rounded down to 25 mm: never less steel than required
  bool larger_bar = false;  // the required spacing rounds below kPracticalMinSpacing
};

struct TemperatureSteel {
  double ash_min = 0;     // 0.0018 Ag, mm²/m
  double ash_face = 0;    // half of it, at each face
  double s_calc = 0;      // (π ds²/4)/(ash_face) × 1000, mm
  Spacing s_max;          // min(3h, 450)
  Spacing s;              // s_calc lowered to s_max when larger
  long long s_final = 0;  // rounded down to 25 mm
  bool larger_bar = false;  // the required spacing rounds below kPracticalMinSpacing
};

// The numbers of a design, language-free.
struct Design {
  SpanType span = SpanType::one_span;
  double steel_factor = 0, h_min = 0;
  bool thickness_ok = false;
  double wsw = 0, wd = 0, wu = 0;  // kg/m²
  double wu_kn = 0;                // kN/m on the strip
  double ln_m = 0;
  double beta1 = 0, as_min = 0, eps_y = 0, as_max = 0;
  Spacing s_max;                   // min(3h, 450)
  double lambda_s = 0, ag = 0;
  double vc_n = 0, vc_max_n = 0;   // N
  double vc = 0;                   // kN/m
  double vu_mid = 0;               // kN/m, factored live load on half the span
  // One span: mu, vu; two spans: the three moments and the shears at the external support.
  double mu = 0, vu = 0;
  double mu_neg_ext = 0, mu_pos_mid = 0, mu_neg_int = 0, vu_int_face = 0, vu_d = 0;
  std::vector<SectionDesign> sections;  // one span: 1; two spans: exterior, mid-span, interior
  double shear_vu = 0;             // the shear compared with φVc (Vu or Vu_d)
  bool shear_ok = false;
  double rho_w = 0;                // one span: As/(b d); two spans: the largest As/(b d)
  TemperatureSteel temperature;
};

// What the slab elevation draws.
struct SlabDrawing {
  SpanType span = SpanType::one_span;
  double h = 0, ln = 0, d = 0, db = 0, ds = 0, cc = 0;  // mm, as entered
  double s_bar_final = 0;      // mm; two spans: the smallest of the three
  double s_thermal_final = 0;  // mm
  QString main_reinf;          // two spans: "External Neg: …, Mid Pos: …, Internal Neg: …"
  QStringList section_bars;    // the bar text of each section, in the order of Design::sections
  QString temp_reinf;
};

// What the shear diagram draws, per metre width.
struct ShearDrawing {
  SpanType span = SpanType::one_span;
  double vu = 0;         // kN/m; two spans: at the interior face of the external support
  double vu_middle = 0;  // kN/m
  double ln = 0;         // mm
};

struct Payload {
  Design design;
  SlabDrawing slab;
  ShearDrawing shear;
};

// The window's texts in both languages: labels, option lists, buttons, headers, messages,
// status texts and the parameter names of both row layouts.
const TextsTable& texts();

// Whether every input but the options and Nu is a finite number above 0, as the design needs.
bool inputs_valid(const Inputs& in);

// The numbers path. Inputs that are not valid are refused with `error_invalid_input` in the
// language given; a numeric overflow is a Failure.
Outcome<Design> design(const Inputs& in, Language language);

// Rows in the language given (28 for one span, 49 for two), with the drawings' values.
Outcome<Calculated<Payload>> calculate(const Inputs& in, Language language);

}  // namespace corvalen::SlabOneWay
