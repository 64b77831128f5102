#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "base/calculated.h"
#include "base/frame_inputs.h"
#include "base/language.h"
#include "base/outcome.h"
#include "base/texts_table.h"

// Design of a one-way joist-and-block floor: ribs of heel width b_w at spacing b, filler blocks of
// height h_bl between them and a topping slab h_slab over both, spanning Ln. Thickness check, loads
// per square metre (blocks, ribs, topping), the topping between two ribs as plain concrete, one rib
// in flexure as a rectangle b_w × d, the given bottom bars, the top bar, L_OTKA, the topping's
// temperature bars, the middle distribution ribs (clafs) and the slab's negative bars, rib shear.
// Loads in kg/m², density in kg/m³, block weight in kg, lengths in mm, strengths in MPa.
namespace corvalen::Joist {

// Rows in table order; `param` of each row indexes `param_names`.
enum Row {
  h_min, thickness_check, w1, w2, w3, w_total, d_dl, qu, qu_1, mu_slab, section_modulus, fr, slab_check,
  wu, mu, as_calc, as_min, as_input, as_check, upper_rebar, as_thermal, s_thermal_max, as_single, thermal_check,
  thermal_rebar, middle_clafs, as_middle, middle_claf_rebar, as_edge, slab_negative_rebar, l_otka, vu, phi_vn,
  shear_check, row_count
};

// In the order of the grade selector: its temperature steel ratio 0.002, 0.0018 or 0.0015.
enum class ThermalGrade { s220_s300_s350, s400, s500 };

// One row of bottom bars: a whole number of bars of one diameter (mm).
struct BarRow {
  long long count = 0;
  double diameter = 0;
};

struct Inputs {
  double fy = 0, h = 0, h_bl = 0, h_slab = 0;
  double b = 500, b_w = 100;  // block spacing and rib heel width, mm
  double weight_bl = 8;       // kg per block
  double rho_c = 0;           // kg/m³
  double wsw = 0, ll = 0;     // flooring and live load, kg/m²
  double ln = 0, fc = 0, d = 0;
  std::vector<BarRow> bottom_bars;  // none, one or two rows
  ThermalGrade thermal = ThermalGrade::s220_s300_s350;
  double b1 = 0;              // temperature bar spacing, mm
  double ds_thermal = 0;      // temperature bar diameter, mm
};

inline constexpr double kThermalSpacingMax = 250.0;  // mm
inline constexpr double kMinThermalDiameter = 6.0;   // mm

enum class TopBar { phi8, phi10, phi12, further_calculation };
enum class ThermalCheck { ok, area_short, spacing_over_max };

// The numbers of a design, language-free.
struct Design {
  double h_min = 0;
  bool thickness_ok = false;
  double b_m = 0, b_w_m = 0, h_bl_m = 0, h_slab_m = 0, ln_m = 0;
  double w1 = 0, w2 = 0, w3 = 0, w = 0, d_dl = 0, qu = 0, qu_1 = 0;  // kg/m²
  double slab_span_m = 0;   // (b − b_w)/1000
  double mu_slab = 0;       // kN·m per metre
  double s = 0;             // mm³ per metre
  double fr = 0;            // 0.6 √fc
  double slab_stress = 0;   // Mu_slab·10⁶/S, MPa
  bool slab_ok = false;
  double wu = 0, mu = 0, mn = 0;  // kN/m, kN·m
  double as_calc = 0, as_min = 0, as_input = 0;
  bool has_bars = false;
  bool as_ok = false;
  TopBar top_bar = TopBar::phi8;
  double ratio = 0, as_thermal = 0, as_single = 0;
  ThermalCheck thermal = ThermalCheck::ok;
  int middle_clafs = 0;
  double as_middle = 0;
  long long middle_diameter = 6;
  double as_edge = 0;
  long long edge_diameter = 6;
  double l_otka = 0;
  double vu = 0, phi_vn = 0;  // kN
  bool shear_ok = false;
};

// What the two plots draw.
struct PlotValues {
  double wu = 0, ln_m = 0, b_m = 0, ll = 0, d = 0, g = 0;  // shear diagram
  double h = 0, h_bl = 0, h_slab = 0, b = 0, b_w = 0;      // section, mm
  std::vector<BarRow> bottom_bars;
  double ds_thermal = 0, b1 = 0;
  QString top_bar;
};

struct Payload {
  Design design;
  PlotValues plot;
};

// The window's texts in both languages (labels, grade list, buttons, headers, messages, status
// texts, parameter names).
const TextsTable& texts();

// The middle clafs by the live load (kg/m²) and the span (m): the first rule that holds of
// LL < 350 and Ln > 4: 1; LL > 350 and Ln < 4: 1; 4 ≤ Ln ≤ 7: 2; Ln > 7: 3; else 0.
int middle_claf_count(double ll, double ln_m);
TopBar top_bar_for_span(double ln_m);
// ⌈√(factor·As/π)⌉, raised to the next even number, at least 6 mm.
long long bar_diameter_for(double area, double factor);

// A bar row as typed: left out (nullopt) when its count or diameter is empty; refused when the
// count is not a whole number or the diameter not a number (`error_rebar_input`), or either is not
// above 0 (`error_rebar_positive`).
Outcome<std::optional<BarRow>> read_bar_row(const QString& count, const QString& diameter, Language language);

// The bar rows "rebar1_count"/"rebar1_dia" and "rebar2_count"/"rebar2_dia", in order.
Outcome<std::vector<BarRow>> read_bar_rows(const FrameInputs& fields, Language language);

// The fifteen numeric fields, in the order fy, h, h_bl, h_slab, b, b_w, weight_bl, rho_c, wsw, ll,
// ln, fc, d, b1, ds_thermal: the first empty one fails "Input 'fy' is empty.", then the first that
// is not a number "Input 'fy' is not a number." (English in both languages). The grade is the
// option "thermal_type".
Outcome<Inputs> read_inputs(const FrameInputs& fields, std::vector<BarRow> bars);

// The numbers path: a numeric input that is not a finite number above 0 fails "Input 'fy' must be
// a positive number."; then the design's own failures (a temperature bar below 6 mm, a rib moment
// beyond the section) and any numeric overflow.
Outcome<Design> design(const Inputs& in, Language language);

// The 34 rows in the language given, with the plot values.
Outcome<Calculated<Payload>> calculate(const Inputs& in, Language language);

}  // namespace corvalen::Joist
