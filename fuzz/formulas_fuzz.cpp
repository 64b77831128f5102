// The shared formulas on any doubles. They check nothing by design (their callers guard what they
// show), so only undefined behaviour, an address error or an escaping exception other than
// MathError fails them; the quadratic solver also has to give roots that solve its equation.
// One byte picks the formula, the rest are its arguments near a typical value (Draw, raw mode).

#include <cmath>
#include <limits>

#include "base/language.h"
#include "base/math_guard.h"
#include "base/quadratic.h"
#include "formulas/axial_load.h"
#include "formulas/beam_flexure.h"
#include "formulas/development_length.h"
#include "formulas/effective_flange_width.h"
#include "formulas/shear.h"
#include "formulas/shear_check.h"
#include "formulas/slab.h"
#include "formulas/torsion.h"
#include "formulas/two_way_shear.h"
#include "support/fuzz_checks.h"
#include "support/fuzz_draw.h"
#include "support/fuzz_target.h"

namespace corvalen::fuzzing {

namespace {

namespace f = formulas;

// A drawn argument near `example`.
double arg(Draw& d, double example) {
  d.number(example);
  return example;
}

// Each root of A x² + B x + C = 0 leaves a residual within rounding of the equation's terms, and
// of the root itself where it lies among the subnormals (or below them, as 0).
void check_quadratic(Draw& d) {
  const double A = arg(d, 0.85 * 25 * 300), B = arg(d, 600 * 402 - 400 * 1963), C = arg(d, -510 * 60 * 402.0);
  const std::optional<QuadraticRoots> roots = solve_quadratic(A, B, C);
  if (!roots) return;
  if (!std::isfinite(roots->low) || !std::isfinite(roots->high) || roots->low > roots->high)
    finding("formulas", "solve_quadratic gives roots that are not ordered finite numbers");
  for (double x : {roots->low, roots->high}) {
    const double terms[] = {A * x * x, B * x, C};
    double scale = 0, residual = 0;
    for (double t : terms) {
      scale += std::fabs(t);
      residual += t;
    }
    // Terms beyond the double range or down among the subnormals carry no digits to compare.
    if (!std::isfinite(scale) || scale < 1e-280) continue;
    const double rounding_of_x = std::fabs(2 * A * x + B) * 4 * std::numeric_limits<double>::denorm_min();
    if (std::fabs(residual) > 1e-9 * scale + rounding_of_x)
      finding("formulas", "solve_quadratic root " + std::to_string(x) + " leaves a residual of " +
                              std::to_string(residual / scale) + " of its terms");
  }
}

void beam_flexure(Draw& d) {
  const double fc = arg(d, 25), fy = arg(d, 400), Es = arg(d, 200000), b = arg(d, 300), dd = arg(d, 500);
  const double As = arg(d, 1256), db = arg(d, 20), eps_s = arg(d, 0.01), n = arg(d, 4);
  const double beta = f::compute_beta(fc);
  f::compute_phi_by_strain(eps_s, fy / Es, n > 2, n > 3 ? Language::en : Language::fa);
  f::modular_ratio(Es, f::compute_Ec(fc));
  f::compute_fr(fc);
  f::bar_area(n, db);
  f::beam_as_min(b, dd, fc, fy);
  f::compute_rho_b(fc, fy, beta, fy / Es);
  f::compute_rho_max(fc, fy, beta, fy / Es);
  f::compute_Mn_rect(As, fy, fc, b, dd, beta, Es);
  f::factored_load(fc, fy, n > 2 ? f::LoadForm::envelope : f::LoadForm::basic);
  f::bar_count(As, db);
}

void axial_load(Draw& d) {
  const double fc = arg(d, 25), fy = arg(d, 400), b = arg(d, 400), h = arg(d, 400), n = arg(d, 8), db = arg(d, 20);
  f::pure_axial_capacity(fc, fy, b * h, n);
  f::calculate_axial_load(fc, fy, b, h, n, db, db > 20 ? f::ColumnType::spiral : f::ColumnType::tied);
}

void shear(Draw& d) {
  const double fc = arg(d, 25), b = arg(d, 300), dd = arg(d, 450), fy = arg(d, 400), Av = arg(d, 157);
  const double Vs = arg(d, 100), Vc = arg(d, 112), w = arg(d, 40), L = arg(d, 6), x = arg(d, 1.2);
  f::compute_Vc(fc, b, dd);
  f::compute_Vs_max(fc, b, dd);
  f::stirrup_av_min(fc, b, fy);
  f::stirrup_av_min_spacing(Av, fc, b, fy);
  f::stirrup_s_max(Vs, Vc, dd).value();
  const f::SimpleSpanForces span = f::simple_span_forces(w, L);
  span.support_shear();
  span.shear_at(x);
  span.moment_at(x);
  span.midspan_moment();
  f::shear_at_d(Vc, Vs, L, x);
  f::midspan_live_shear(w, L);
  f::floor_to_step(Av, x);
}

void shear_check(Draw& d) {
  f::StirrupLayout layout;
  layout.b = arg(d, 300), layout.d = arg(d, 450), layout.fc = arg(d, 25), layout.fy = arg(d, 400);
  layout.n = arg(d, 2), layout.ds = arg(d, 10), layout.S = arg(d, 150);
  const f::ShearCheck c = f::check_stirrup_layout(layout, arg(d, 200));
  c.av_min_value();
  c.S_max.value();
}

void torsion(Draw& d) {
  const double b = arg(d, 300), h = arg(d, 600), hf = arg(d, 120), cover = arg(d, 40), ds = arg(d, 10);
  const double fc = arg(d, 25), fy = arg(d, 400), Vu = arg(d, 150), Tu = arg(d, 30), At = arg(d, 0.4);
  const f::TorsionTerms t = f::compute_torsion_terms(b, h, hf, cover, ds, fc);
  f::has_stirrup_core(t);
  f::check_torsion_stress(t, b, h - cover, fc, Vu, Tu, Vu / 2);
  f::torsion_at_over_s(t, Tu, fy);
  f::torsion_stirrup_capacity(t, At * 150, 150, fy);
  f::torsion_longitudinal_steel(t, At, b, fc, fy, fy);
  f::torsion_at_over_s_for_al_min(At, b, fy);
}

void development_length(Draw& d) {
  f::DevelopmentLengthInputs in;
  in.fy = arg(d, 400), in.db = arg(d, 20), in.fc = arg(d, 25);
  in.psi_t = arg(d, 1), in.psi_e = arg(d, 1), in.psi_s = arg(d, 0.8), in.psi_g = arg(d, 1);
  double option = 0;
  d.number(option);
  in.ktr_option = option > 0 ? f::KtrOption::formula : f::KtrOption::conservative;
  in.ds = arg(d, 10), in.n_s = arg(d, 2), in.S = arg(d, 150), in.n = arg(d, 4);
  in.db_space = arg(d, 60), in.db_cover = arg(d, 50);
  f::sqrt_fc(in.fc);
  f::calculate_development_length(in);
}

void flange_and_slab(Draw& d) {
  const double bw = arg(d, 250), Sw = arg(d, 2000), Ln = arg(d, 5000), hf = arg(d, 100);
  f::calculate_be(bw, Sw, Ln, hf, hf > 100 ? f::FlangeBeamType::edge : f::FlangeBeamType::interior);
  const double Mn = arg(d, 2e7), fy = arg(d, 400), fc = arg(d, 25), b = arg(d, 1000), dd = arg(d, 120);
  f::calculate_as(Mn, fy, fc, b, dd, 200000, 0.85);
  f::compute_lambda_s(dd);
  f::temperature_as_min(b * dd);
  f::SlabSupport support = f::SlabSupport::simply_supported;
  d.option(support, 4);
  f::slab_h_min(Ln, fy, support);
}

void two_way_shear(Draw& d) {
  const f::TwoWayShear c = f::calculate_complex_phi_vc(arg(d, 0.25), arg(d, 3.0), arg(d, 25), arg(d, 1.0),
                                                      arg(d, 40), arg(d, 1.0), arg(d, 0.75));
  f::two_way_shear_text(c);
}

using Formula = void (*)(Draw&);
const Formula kFormulas[] = {check_quadratic, beam_flexure, axial_load, shear, shear_check,
                             torsion, development_length, flange_and_slab, two_way_shear};
constexpr std::size_t kFormulaCount = sizeof(kFormulas) / sizeof(kFormulas[0]);

}  // namespace

std::vector<std::string> builtin_inputs() {
  std::vector<std::string> inputs;
  for (std::size_t i = 0; i < kFormulaCount; ++i) inputs.push_back(std::string(1, static_cast<char>(i)));
  // The quadratic of a tiny root beside a large one, where −B + √disc cancels.
  inputs.push_back(std::string(1, '\0') + raw_value_bytes(1.0) + raw_value_bytes(1e8) + raw_value_bytes(1.0));
  // A bar count beyond every whole number: a hair-thin bar.
  inputs.push_back(std::string(1, '\1') + std::string(6, '\x40') + raw_value_bytes(1000) + raw_value_bytes(1e-150));
  return inputs;
}

}  // namespace corvalen::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace corvalen::fuzzing;
  if (size == 0) return 0;
  Draw d(data + 1, size - 1, Mode::raw);
  try {
    kFormulas[data[0] % kFormulaCount](d);
  } catch (const corvalen::MathError&) {
    // A guarded formula refusing its arguments is its documented answer.
  }
  return 0;
}
