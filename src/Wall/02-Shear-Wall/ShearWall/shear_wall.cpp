/*
 * Turns a wall's inputs into the results table: design() supplies the numbers, and the code here
 * words them into rows of formula, worked calculation, value and unit. calculate() rejects
 * inadmissible inputs, runs the design, then picks one of two writers: the full table, or three
 * rows followed by dashes when the shear limit fails. Rows are known by position alone, so both
 * writers must add exactly Row::count rows in the enum's order; the parameter names and the
 * highlighted row indices depend on it.
 */
#include "Wall/02-Shear-Wall/ShearWall/shear_wall.h"

#include <cmath>

#include "base/math_guard.h"
#include "base/number_text.h"
#include "base/numbered_rows.h"
#include "formulas/beam_flexure.h"

namespace corvalen::ShearWall {

namespace {

QString two(double x) { return fixed(x, 2); }
QString plain(double x) { return shortest(x); }
QString small(double x) { return format_small_number(x); }
// A whole count as its digits; an infinite one as "inf".
QString count_text(double n) { return std::isinf(n) ? QStringLiteral("inf") : whole(checked_whole(n)); }

// The minimum ratio, its check and the spacing rows of one bar set: the shear bars' two legs or
// the longitudinal bars' two curtains.
struct BarSet {
  const char* rho_name;  // "ρt", "ρl"
  const char* spacing_formula;
  const char* spacing_name;  // "Sv", "Sh"
  double rho;
  QString status;
  // bar_area is for a single bar, as the row's formula doubles it. calc is infinite when the ratio
  // is zero; limit is finite.
  double bar_area, calc, limit;
  long long spacing;
  QString layout;
};

// Adds six rows, from the minimum ratio to the layout, matching Rho_t_min to Shear_Reinforcement
// or Rho_l_min to Longitudinal_Reinforcement in Row. The row of the ratio itself must be added
// just before the call.
void add_bar_set(NumberedRows& add, const Inputs& in, const BarSet& s) {
  const QString rho = QString::fromUtf8(s.rho_name), name = QString::fromUtf8(s.spacing_name);
  // The minimum ratio with the digits it has.
  add("0.0025", "0.0025", plain(0.0025), "");
  add(rho + " >= " + rho + "_min?", qformat("{} = {}. {}", rho, small(s.rho), s.status), s.status, "");
  // A 10 mm bar, a ratio of 0.0025 and h = 200 give (2 * 78.54) / 0.5 = 314.16 mm; with a limit of
  // 350 mm the spacing row then ends at 300.
  add(s.spacing_formula, qformat("(2 * {:.2f}) / ({:.6f} * {}) = {:.2f}", s.bar_area, s.rho, as_typed(in.h), s.calc),
      two(s.calc), "mm");
  add("min(3*h, 350, Lw/5)", qformat("min(3*{}, 350, {}/5) = {:.2f}", as_typed(in.h), as_typed(in.lw), s.limit),
      two(s.limit), "mm");
  add("min(" + name + "_calc, " + name + "_max_limit)",
      qformat("floor(min({:.2f}, {:.2f}) / 25) * 25 = {}", s.calc, s.limit, s.spacing),
      two(static_cast<double>(s.spacing)), "mm");
  add("", s.layout, s.layout, "");
}

// Besides shear_ok, only A_cv and Vn_max are set in r here, since design() returned early; any
// other field would print its default as if it were a result.
void add_stopped_rows(NumberedRows& add, const Inputs& in, const Design& r, const QString& status) {
  add("h * Lw", qformat("{} * {} = {}", as_typed(in.h), as_typed(in.lw), as_typed(r.A_cv)), plain(r.A_cv), "mm²");
  add("Vn_max = (0.66 * (fc^0.5) * A_cv) * 0.75",
      qformat("(0.66 * ({}^0.5) * {}) * 0.75 = {:.2f}", as_typed(in.fc), as_typed(r.A_cv), r.Vn_max / 1000.0),
      two(r.Vn_max / 1000.0), "kN");
  add("Vu <= Vn_max", qformat("{} <= {:.2f}? {}", as_typed(in.vu), r.Vn_max / 1000.0, status), status, "");
  // Runs from index 3 to 30: 28 dashed rows keep the table at its full length and in step with the
  // parameter names.
  for (int i = static_cast<int>(Row::hw_Lw); i < static_cast<int>(Row::count); ++i) add("-", "-", "-", "-");
}

// Requires r.shear_ok. The status texts are chosen first because each is used twice, inside the
// calculation and as the value. The add calls follow Row, so making one conditional would shift
// every row after it.
void add_design_rows(NumberedRows& add, const Inputs& in, const Design& r, Language language) {
  auto t = [&](const char* key) { return texts().text(language, QString::fromUtf8(key)); };
  const QString shear = t("shear_ok");
  const QString min_steel = r.min_steel_needed ? t("rho_t_min_needed") : t("rho_t_min_not_needed");
  // The zero case is worded here and not in the text table, so it reads the same in both
  // languages.
  const QString rho_t = r.rho_t_status == RhoT::raised_to_minimum ? t("rho_t_fail")
                        : r.rho_t_status == RhoT::zero            ? QStringLiteral("ρt_calc < 0, ρt = 0")
                                                                  : t("rho_t_ok");
  const QString rho_l = r.rho_l_raised ? t("rho_l_fail") : t("rho_l_ok");
  const QString as = r.as_ok ? t("as_ok") : t("as_fail");
  const double limit_kN = r.limit / 1000.0;
  const double shear_bar = formulas::bar_area(1.0, in.ds), long_bar = formulas::bar_area(1.0, in.db);
  const double border_bar = formulas::bar_area(1.0, in.db_border);
  const QString shear_bars =
      r.shear_bars_fit() ? qformat("Φ{} @ {} (2 legs)", as_typed(in.ds), r.Sv) : t("spacing_fail");
  const QString long_bars =
      r.longitudinal_bars_fit() ? qformat("Φ{} @ {} (2 curtains)", as_typed(in.db), r.Sh) : t("spacing_fail");
  const QString border = qformat("{}xΦ{}", count_text(r.n), as_typed(in.db_border));

  add("h * Lw", qformat("{} * {} = {}", as_typed(in.h), as_typed(in.lw), as_typed(r.A_cv)), two(r.A_cv), "mm²");
  add("Vn_max = (0.66 * (fc^0.5) * A_cv) * 0.75",
      qformat("(0.66 * ({}^0.5) * {}) * 0.75 = {:.2f}", as_typed(in.fc), as_typed(r.A_cv), r.Vn_max / 1000.0),
      two(r.Vn_max / 1000.0), "kN");
  add("Vu <= Vn_max", qformat("{} <= {:.2f}? {}", as_typed(in.vu), r.Vn_max / 1000.0, shear), shear, "");
  add("hw / Lw", qformat("{}/{} = {:.2f}", as_typed(in.hw), as_typed(in.lw), r.ratio), two(r.ratio), "");
  // The calculation keeps three decimals and the value two: hw/Lw = 1.7 gives α = 0.218 in the
  // first and 0.22 in the second.
  add("Based on hw/Lw ratio", qformat("α = {:.3f}", r.alpha), two(r.alpha), "");
  add("0.5 * Φ * α * (fc^0.5) * A_cv",
      qformat("0.5 * 0.75 * {:.3f} * ({}^0.5) * {} = {:.2f}", r.alpha, as_typed(in.fc), as_typed(r.A_cv), limit_kN),
      two(limit_kN), "kN");
  add("Vu > 0.5*Φ*Vc?", qformat("{} > {:.2f}? {}", as_typed(in.vu), limit_kN, min_steel), min_steel, "");
  // Vu goes back to N to match mm² and MPa. The calculation ends in the ratio as computed while
  // the value is the ratio adopted, so they differ when it was raised or set to zero.
  add("((Vu/(Φ*Acv)) - α*fc^0.5) / fy",
      qformat("(({:.0f}/(0.75*{})) - {:.3f}*{:.2f}) / {} = {}", 1000.0 * in.vu, as_typed(r.A_cv), r.alpha,
              std::sqrt(in.fc), as_typed(in.fy), small(r.rho_t_calc)),
      small(r.rho_t), "");
  add_bar_set(add, in,
              {"ρt", "(2 * As_bar_shear) / (ρt * h)", "Sv", r.rho_t, rho_t, shear_bar, r.Sv_calc, r.Sv_max_limit, r.Sv,
               shear_bars});
  add("0.0025 + 0.5*(2.5-hw/Lw)*(ρt-0.0025)",
      qformat("0.0025 + 0.5*(2.5-{:.2f})*({:.6f}-0.0025) = {}", r.ratio, r.rho_t, small(r.rho_l_calc)),
      small(r.rho_l), "");
  add_bar_set(add, in,
              {"ρl", "(2 * As_bar_long) / (ρl * h)", "Sh", r.rho_l, rho_l, long_bar, r.Sh_calc, r.Sh_max_limit, r.Sh,
               long_bars});
  add("Vu * hw (User: Vu*h)", qformat("({} * {}) / 1000 = {:.2f}", as_typed(in.vu), as_typed(in.hw), r.Mu / 1e6),
      two(r.Mu / 1e6), "kN.m");
  add("0.85 * Lw", qformat("0.85 * {} = {:.2f}", as_typed(in.lw), r.d), two(r.d), "mm");
  add("h", qformat("b = {}", as_typed(in.h)), two(r.b), "mm");
  add("Based on fc", qformat("β = {:.3f}", r.beta), two(r.beta), "");
  add("Solve Mu/Φ = As*fy*(d - As*fy/(1.7*fc*b))", qformat("As = {:.2f}", r.As), two(r.As), "mm²");
  add("fy / Es", qformat("{} / {} = {}", as_typed(in.fy), as_typed(in.es), small(r.eps_y)), small(r.eps_y), "");
  add("(0.003/(0.006+εy))*0.85*fc*β*b*d/fy", qformat("As_max = {:.2f}", r.As_max), two(r.As_max), "mm²");
  add("As <= As_max?", qformat("{:.2f} <= {:.2f}? {}", r.As, r.As_max, as), as, "");
  add("ceil(As / As_bar_border)", qformat("ceil({:.2f} / {:.2f}) = {}", r.As, border_bar, count_text(r.n)), two(r.n),
      "");
  add("", border, border, "");
}

}  // namespace

QString format_small_number(double value) {
  // The magnitude is tested so that a negative ρt_calc such as -0.0012 also gets the exponent
  // form. The bound is exclusive: 0.01 itself prints as "0.010000".
  const double magnitude = std::fabs(value);
  if (magnitude > 0.0 && magnitude < 0.01) return sci(value);
  return fixed(value, 6);
}

Outcome<Calculated<Highlights>> calculate(const Inputs& in, Language language) {
  if (!admitted(in)) return fail(texts().text(language, "error_invalid_input"));
  const Outcome<Design> result = guarded([&] { return design(in); });
  if (!result) return result.failure();
  const Design& r = result.value();
  Calculated<Highlights> out;
  NumberedRows add(out.steps, texts().list(language, "param_names"));
  // Formatting is guarded as well, because bar areas and whole-number conversions are worked out
  // again here. The returned true only gives the guard a value to wrap.
  const auto rows = guarded([&] {
    if (r.shear_ok)
      add_design_rows(add, in, r, language);
    else
      add_stopped_rows(add, in, r, texts().text(language, "shear_fail"));
    return true;
  });
  if (!rows) return rows.failure();
  // After a failed shear check the remaining fields hold defaults that look like failures: Sv and
  // Sh are 0 and as_ok is false. Testing shear_ok in the conditions below keeps the dashed rows
  // unmarked.
  if (!r.shear_ok) out.payload.rows.push_back(static_cast<int>(Row::Max_Shear_Check));
  if (r.shear_ok && !r.shear_bars_fit()) out.payload.rows.push_back(static_cast<int>(Row::Shear_Reinforcement));
  if (r.shear_ok && !r.longitudinal_bars_fit()) out.payload.rows.push_back(static_cast<int>(Row::Longitudinal_Reinforcement));
  if (r.shear_ok && !r.as_ok) out.payload.rows.push_back(static_cast<int>(Row::As_Check));
  return out;
}

}  // namespace corvalen::ShearWall
