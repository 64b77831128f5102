#pragma once

#include <optional>

#include "base/language.h"
#include "base/outcome.h"
#include "base/result_tables.h"
#include "base/texts_table.h"
#include "formulas/two_way_shear.h"

// Check of an isolated rectangular footing L × W × hf under one rectangular column at its
// centre: plan area against the net allowable soil pressure, punching shear around the column
// (interior, edge or corner), one-way shear in both directions, and the flexural steel, bar count
// and spacing in both directions. Geometry in m, loads in kN, pressures in kN/m²; the section
// formulas work in N, mm and MPa.
namespace corvalen::ColumnFooting {

enum class ColumnPosition { interior, edge, corner };

struct Inputs {
  double qa_kn_m2 = 150;
  double Depth_foundation_m = 1.5;
  double gamma_s_kn_m3 = 20;
  double col_w_m = 0.4;   // along W
  double col_d_m = 0.4;   // along L
  double footing_l_m = 2.0;
  double footing_w_m = 2.0;
  double hf_m = 0.45;
  double d_m = 0.35;
  double D_L_kn = 500;
  double L_L_kn = 300;
  double fc_p = 25;
  double fy = 400;
  double db_long_mm = 16;
  double db_short_mm = 16;
  ColumnPosition col_type = ColumnPosition::interior;
};

// One direction's bottom bars: long bars over the footing's length L (their cantilever runs
// along W), short bars over its width W.
struct Direction {
  double Mu = 0;        // kN·m
  double b = 0;         // section width, mm
  double d = 0;         // mm
  double As_req = 0;
  double As_min = 0, As_final = 0;
  bool as_min_applied = false;
  double bar_area = 0;  // one bar, mm²
  long long n = 0;
  double S_req = 0;
  long long S_final = 0;     // mm; 0 for a single bar
  bool beyond_S_max = false;
  bool too_close = false;    // several bars closer than 25 mm: they do not fit
};

struct OneWayShear {
  double Vu = 0, phi_Vc = 0, ratio = 0;
};

struct Design {
  double P = 0, qe = 0, A_req = 0, A_prov = 0;
  bool area_ok = false;
  double Pu = 0, qu = 0, beta = 0;
  double b1 = 0, b2 = 0, alpha_s = 0, b0 = 0;
  double Vu_punch = 0;
  formulas::TwoWayShear punching;  // φVc and the size factor λs it used
  double Ratio_punch = 0;
  OneWayShear long_dir, short_dir;
  Direction long_bars, short_bars;
  double S_max = 0;
};

enum class Refusal { non_positive_input, no_net_pressure };
std::optional<Refusal> refusal(const Inputs& in);

// The numbers of an admitted input; throws MathError (a moment a direction cannot carry gives an
// infinite bar count: "math range error").
Design design(const Inputs& in);

// What the plan drawing shows.
struct View {
  double footing_l_m = 0, footing_w_m = 0, col_d_m = 0, col_w_m = 0;
  long long n_final_long = 0, n_final_short = 0;
};

// The 47 rows of the one results table, five of them section titles.
enum class Row {
  section_service, P_kn, qe_kn_m2, A_req_m2, A_prov_m2, Area_Check,
  section_punch, Pu_kn, qu_kn_m2, beta, col_type_str, alpha_s, b0_m, Vu_punch_kn, lambda_s, phi_Vc_punch_kn,
  Ratio_punch, Punch_Check,
  section_1way_long, Vu_1way_long, phi_Vc_1way_long, Ratio_1way_long, one_way_check_long,
  section_1way_short, Vu_1way_short, phi_Vc_1way_short, Ratio_1way_short, one_way_check_short,
  section_flexure, Mu_long, d_long_mm, As_req_long, As_min_long, As_final_long, n_final_long, S_final_long,
  S_max_mm_long, Reinf_Long, Mu_short, d_short_mm, As_req_short, As_min_short, As_final_short, n_final_short,
  S_final_short, S_max_mm_short, Reinf_Short, count
};

// tables[0]: the 47 rows, texts of `language` (the export leaves the section rows out).
Outcome<TabulatedResult<View>> calculate(const Inputs& in, Language language);

const TextsTable& texts();

}  // namespace corvalen::ColumnFooting
