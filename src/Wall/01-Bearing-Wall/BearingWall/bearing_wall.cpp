/*
 * Turns the typed wall data into the table of results and the values for the section drawing.
 * calculate refuses inputs that are not admitted, runs design under a guard, and only then lets
 * rows_of write the numbers out as text. rows_of decides nothing about the wall: it reads the
 * flags and statuses that design has set and picks matching wording. Only messages follow the
 * language; formulas and units are the same in both.
 */
#include "Wall/01-Bearing-Wall/BearingWall/bearing_wall.h"

#include "base/math_guard.h"
#include "base/number_text.h"

namespace corvalen::BearingWall {

namespace {

QString two(double x) { return fixed(x, 2); }

TableRows rows_of(const Inputs& in, const Design& r, Language language) {
  auto t = [&](const char* key) { return texts().text(language, QString::fromUtf8(key)); };
  // The ok case leaves the switch and meets the return below it, which also gives the function a
  // result on every path.
  auto spacing_message = [&](const Spacing& s) {
    switch (s.status) {
      case SpacingStatus::limited: return t("spacing_limited");
      case SpacingStatus::below_minimum: return t("spacing_below_minimum");
      case SpacingStatus::ok: break;
    }
    return t("spacing_ok");
  };
  // One prefix serves both ratio rows because design chooses both minimum ratios by this single
  // flag.
  const QString ratio_case = r.high_strength_small_bars ? QStringLiteral("fy>=420 & db<=16 -> ")
                                                        : QStringLiteral("Other case -> ");
  const QString load = r.load_ok ? QStringLiteral("OK") : QStringLiteral("FAIL");
  const QString vertical = qformat("Φ {:.0f} @ {} mm", in.db, r.vertical.final);
  const QString horizontal = qformat("Φ {:.0f} @ {} mm", in.ds, r.horizontal.final);
  // A slender wall has no strength to show, so the row gives the ratio that ruled it out. With K =
  // 1.0, Lc = 4000 and t_eff = 100 it is 4000 / 3200 = 1.25. Phi_Pn then keeps its initial 0, and
  // the load check reads FAIL because an admitted Pu is above 0.
  const QString phi_pn_calc =
      r.slender ? qformat("Error: (K*Lc)/(32*t) = {:.2f} >= 1.0", r.k)
                : qformat("0.55*0.65*{:.1f}*{:.0f}*(1 - (({}*{:.0f})/(32*{:.0f}))^2) = {:.2f} N/m", in.fc, r.Ag,
                          as_typed(in.K), in.Lc, r.t_eff, r.Phi_Pn_N);
  // The order is that of the Row enum and of the params list in the texts; a row added or moved
  // here must be added or moved there too.
  return {
      table_row("t_min", "max(100, min(Lc/25, Lw/25))",
                qformat("max(100, min({:.0f}/25, {:.0f}/25)) = {:.2f}", in.Lc, in.Lw, r.t_min), two(r.t_min), "mm"),
      table_row("t_eff", "max(t, t_min)", qformat("max({:.0f}, {:.2f}) = {:.2f}", in.t, r.t_min, r.t_eff),
                two(r.t_eff), "mm", r.t_min_applied ? t("t_min_applied") : t("t_ok")),
      table_row("Ag", "1000 * t_eff", qformat("1000 * {:.2f} = {:.2f}", r.t_eff, r.Ag), two(r.Ag), "mm²/m"),
      table_row("K", "From selection", shortest(in.K), two(in.K), "-"),
      table_row("Pu", "max(1.4*P_d, 1.2*P_d + 1.6*P_L)",
                qformat("max(1.4*{:.2f}, 1.2*{:.2f} + 1.6*{:.2f}) = {:.2f}", in.P_d, in.P_d, in.P_L, r.Pu), two(r.Pu),
                "kN/m"),
      table_row("Phi_Pn", "0.55*0.65*fc*Ag*(1-((K*Lc)/(32*t_eff))^2) / 1000", phi_pn_calc, two(r.Phi_Pn), "kN/m"),
      table_row("Load_Check", "ΦPn > Pu?", qformat("{:.2f} kN/m > {:.2f} kN/m?", r.Phi_Pn, r.Pu), load, "-",
                r.load_ok ? t("load_check_ok") : t("load_check_fail")),
      table_row("rho_l_min", "Based on fy and db", ratio_case + shortest(r.rho_l_min), fixed(r.rho_l_min, 4), "-"),
      table_row("rho_t_min", "Based on fy and db", ratio_case + shortest(r.rho_t_min), fixed(r.rho_t_min, 4), "-"),
      table_row("S_max", "min(3*t_eff, 350)", qformat("min(3 * {:.0f}, 350) = {:.0f}", r.t_eff, r.S_max),
                two(r.S_max), "mm"),
      table_row("Sv_calc", "A_bar_v / (ρl_min * t_eff)",
                qformat("(0.25*π*{:.0f}²)/({:.4f}*{:.0f}) = {:.1f}", in.db, r.rho_l_min, r.t_eff, r.vertical.calc),
                two(r.vertical.calc), "mm"),
      table_row("Sh_calc", "A_bar_h / (ρt_min * t_eff)",
                qformat("(0.25*π*{:.0f}²)/({:.4f}*{:.0f}) = {:.1f}", in.ds, r.rho_t_min, r.t_eff, r.horizontal.calc),
                two(r.horizontal.calc), "mm"),
      table_row("Sv_final", "Round_down(min(Sv_calc, S_max))",
                qformat("floor(min({:.1f}, {:.0f}) / 25) * 25 = {}", r.vertical.calc, r.S_max, r.vertical.final),
                two(static_cast<double>(r.vertical.final)), "mm", spacing_message(r.vertical)),
      table_row("Sh_final", "Round_down(min(Sh_calc, S_max))",
                qformat("floor(min({:.1f}, {:.0f}) / 25) * 25 = {}", r.horizontal.calc, r.S_max, r.horizontal.final),
                two(static_cast<double>(r.horizontal.final)), "mm", spacing_message(r.horizontal)),
      table_row("Vert_Reinf", "Φdb @ Sv_final", vertical, vertical, "-"),
      table_row("Horiz_Reinf", "Φds @ Sh_final", horizontal, horizontal, "-"),
  };
}

}  // namespace

Outcome<TabulatedResult<View>> calculate(const Inputs& in, Language language) {
  // This has to come before design, which divides by values that admitted has shown to be
  // positive.
  if (!admitted(in)) return refusal(texts().text(language, "error_invalid_input"));
  // design throws MathError on an overflow, so it runs inside guarded; the failed outcome is
  // passed on before value() is touched.
  const Outcome<Design> result = guarded([&] { return design(in); });
  if (!result) return result.failure();
  const Design& r = result.value();
  TabulatedResult<View> out;
  out.tables = {rows_of(in, r, language)};
  // The order follows the members of View. All are doubles, so two swapped values would still
  // compile. The thickness is the effective one, not the typed one, and the cast is needed because
  // braces do not allow long long to narrow to double.
  out.payload = {in.Lw, r.t_eff, static_cast<double>(r.vertical.final), in.db, in.ds};
  return out;
}

}  // namespace corvalen::BearingWall
