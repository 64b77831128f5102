/*
 * Runs the wall footing design and writes it out as two tables, one for the design and one for the
 * development length, plus the values the section view needs. calculate asks for a refusal first,
 * then runs design, and hands the same Inputs and Design to both row builders. These mostly format
 * finished results. The formulas they print are plain texts, so a change to the computation has to
 * be repeated in them by hand.
 */
#include "Fundation/01-Wall-Footings/WallFoothing/wall_footing.h"

#include "base/math_guard.h"
#include "base/number_text.h"

namespace corvalen::WallFoothing {

namespace {

// Binds the language once, so the row builders look texts up by key alone.
class RowTexts {
 public:
  explicit RowTexts(Language language) : language_(language) {}
  QString operator()(const QString& key) const { return texts().text(language_, key); }

 private:
  Language language_;
};

QString two(double x) { return fixed(x, 2); }

// `ok` leaves the switch for the final return, which also covers a value outside the enumerators.
QString as_status_key(AsStatus status) {
  switch (status) {
    case AsStatus::below_min: return QStringLiteral("as_not_ok_min");
    case AsStatus::above_max: return QStringLiteral("as_not_ok_max");
    case AsStatus::ok: break;
  }
  return QStringLiteral("as_ok");
}

QString reinforcement(double db, long long spacing) { return qformat("Φ {:.0f} @ {}", db, spacing); }

// The rows follow the order of the computation, so the figures printed in one row can mostly be
// found in the rows above it. Inputs are mostly shown as typed, results with fixed decimals.
TableRows design_rows(const Inputs& in, const Design& r, const RowTexts& t) {
  const WidthDesign& w = r.width;
  // a and d are typed in mm, but the Mu and Vu rows work in metres: an a of 300 is printed there
  // as 0.300.
  const double a_m = in.a / 1000.0, d_m = in.d / 1000.0;
  const QString status = t(as_status_key(w.as_status));
  const QString shear_status = w.shear_ok ? t("shear_ok") : t("shear_not_ok");
  const QString main_reinf = reinforcement(in.db, w.spacing_final);
  // b_new is read only for a widened design. Either way the width goes up to the next 0.1 m: 1.830
  // gives ceil(18.3) / 10 = 1.90.
  const QString b_row_calc = r.widened() ? qformat("ceil({:.3f} * 10) / 10 = {:.2f}", *r.b_new, w.b)
                                         : qformat("ceil({:.3f} * 10) / 10 = {:.2f}", r.b_req, w.b);
  QString spacing_message;
  // The note appears only when the spacing was raised and the steel provided at that spacing falls
  // below As_final; otherwise the message stays empty.
  if (w.spacing_raised && w.As_provided < w.As_final) spacing_message = t("spacing_steel_short");
  // The strip is one metre wide, hence the 1000.0 given as bw. With As_final = 1200 and 16 mm bars
  // of 201.06 mm², n_req is 5.97 and n_final 6; 1000 / 6 / 25 = 6.67 rounds down to 6, so the
  // spacing is 150 mm unless raised, and As_provided is 201.06 * 1000 / 150 = 1340.40. Bars, steel
  // and shear strength are shown here as they stood before any strengthening for shear.
  TableRows rows = {
      table_row("qe", "qa - S_f*γ_soil - te*γ_c",
                qformat("{} - {}*{} - {}*{} = {:.2f}", as_typed(in.qa), as_typed(in.S_f), as_typed(in.gamma_soil),
                        as_typed(in.te), as_typed(in.gamma_c), r.qe),
                two(r.qe), "kN/m²"),
      table_row("p", "D_L + L_L", qformat("{} + {} = {:.2f}", as_typed(in.D_L), as_typed(in.L_L), r.p), two(r.p),
                "kN/m"),
      table_row("b_req", "p / qe", qformat("{:.2f} / {:.2f} = {:.3f}", r.p, r.qe, r.b_req), two(r.b_req), "m"),
      table_row("b", "Round up b_req to 0.1m", b_row_calc, two(w.b), "m",
                r.widened() ? t("rounded_up_ld") : t("round_up_b")),
      table_row("qu", "(1.2*D_L + 1.6*L_L) / b",
                qformat("(1.2*{} + 1.6*{}) / {:.2f} = {:.2f}", as_typed(in.D_L), as_typed(in.L_L), w.b, w.qu),
                two(w.qu), "kN/m²"),
      table_row("Mu", "qu * ((b - a)² / 8)",
                qformat("{:.2f} * (({:.2f} - {:.3f})² / 8) = {:.2f}", w.qu, w.b, a_m, w.Mu), two(w.Mu), "kN.m/m"),
      table_row("Vu", "qu * (((b - a) / 2) - d)",
                qformat("{:.2f} * ((({:.2f} - {:.3f}) / 2) - {:.3f}) = {:.2f}", w.qu, w.b, a_m, d_m, w.Vu),
                two(w.Vu), "kN/m"),
      table_row("beta_1", "Based on fc", qformat("Based on fc={} -> {:.3f}", as_typed(in.fc), w.beta1),
                two(w.beta1), "-"),
      table_row("As", "Solve: Mu/Φ = As*fy*(d - As*fy/(1.7*fc*b))", qformat("From quadratic equation = {:.2f}", w.As),
                two(w.As), "mm²/m"),
      table_row("As_min", "0.0018 * bw * d", qformat("0.0018 * {:.0f} * {:.0f} = {:.2f}", 1000.0, in.d, w.As_min),
                two(w.As_min), "mm²/m"),
      table_row("As_max", "(600/(1200+fy))*(0.85*fc*β1*bw*d)/fy",
                qformat("(600/(1200+{:.0f})) * (0.85*{}*{:.3f}*{:.0f}*{:.0f}) / {:.0f} = {:.2f}", in.fy,
                        as_typed(in.fc), w.beta1, 1000.0, in.d, in.fy, w.As_max),
                two(w.As_max), "mm²/m"),
      table_row("As_final", "max(As, As_min)", qformat("max({:.2f}, {:.2f}) = {:.2f}", w.As, w.As_min, w.As_final),
                two(w.As_final), "mm²/m"),
      table_row("As_check", "Check As_final vs As_max", qformat("As_final = {:.2f} mm²/m", w.As_final), status, "-",
                status),
      table_row("n_req", "As_final / (Area of 1 bar)",
                qformat("{:.2f} / (π/4 * {:.0f}²) = {:.2f}", w.As_final, in.db, w.n_req), two(w.n_req), "bars/m"),
      table_row("n_final", "ceil(n_req)", qformat("ceil({:.2f}) = {}", w.n_req, w.n_final),
                two(static_cast<double>(w.n_final)), "bars/m"),
      table_row("Spacing_req", "1000 / n_req", qformat("1000 / {:.2f} = {:.1f}", w.n_req, w.spacing_req),
                two(w.spacing_req), "mm"),
      table_row("Spacing_final", "Round down (1000/n_final) to 25mm",
                qformat("floor(1000 / {} / 25) * 25 = {}", w.n_final, w.spacing_final),
                two(static_cast<double>(w.spacing_final)), "mm", spacing_message),
      table_row("As_provided", "Area of 1 bar * (1000 / Spacing_final)",
                qformat("(π/4 * {:.0f}²) * (1000 / {}) = {:.2f}", in.db, w.spacing_final, w.As_provided),
                two(w.As_provided), "mm²/m"),
      table_row("rho_provided", "As_provided / (bw * d)",
                qformat("{:.2f} / ({:.0f} * {:.0f}) = {:.6f}", w.As_provided, 1000.0, in.d, w.rho), fixed(w.rho, 6),
                "-"),
      table_row("phi_Vc", "Φ * 0.66 * (ρ^(1/3)) * (fc^0.5) * bw * d",
                qformat("0.75*0.66*({:.6f}^(1/3))*({}^0.5)*{:.0f}*{:.0f}/1000 = {:.2f}", w.rho, as_typed(in.fc),
                        1000.0, in.d, w.phi_Vc),
                two(w.phi_Vc), "kN/m"),
      table_row("Shear_check", "Vu <= ΦVc", qformat("{:.2f} kN/m <= {:.2f} kN/m?", w.Vu, w.phi_Vc), shear_status,
                "-", shear_status),
      table_row("Main_Reinf", "Φ db @ Spacing_final", main_reinf, main_reinf, "-"),
  };
  // This row is added only when strengthening took place, so the table's length varies. It sets
  // the values of the rows above against the strengthened ones, and its reinforcement uses the new
  // spacing w.s, while Main_Reinf keeps spacing_final.
  if (w.strengthening != Strengthening::none) {
    QString text = reinforcement(in.db, w.s);
    // The mark for too much steel does not depend on the outcome: it can stand beside the success
    // or the failure message.
    if (w.beyond_As_max) text += QStringLiteral(" (As > As_max)");
    rows.push_back(table_row("Shear_Iteration", "Iterate n_final until Vu <= ΦVc",
                             qformat("n: {} -> {}, As: {:.2f} -> {:.2f}, ΦVc: {:.2f} -> {:.2f}", w.n_final, w.n,
                                     w.As_provided, w.As_new, w.phi_Vc, w.phi_Vc_new),
                             text, "-",
                             w.strengthening == Strengthening::success ? t("shear_iter_success")
                                                                       : t("shear_iter_fail")));
  }
  return rows;
}

// Shows the development length from its factors to the final check. The Ktr and Atr rows keep
// their places under both options, with worked figures for the formula and fixed entries for the
// conservative choice.
TableRows ld_rows(const Inputs& in, const Design& r, const RowTexts& t) {
  const formulas::DevelopmentLength& ld = r.ld;
  const bool formula = in.ktr_option == formulas::KtrOption::formula;
  // Atr is optional; zero stands in when it is absent, so the rows can be built without testing it
  // again.
  const double Atr = ld.Atr.value_or(0.0);
  // The status follows from whether the footing was widened, not from the comparison printed in
  // the Ld_check row. That row already uses the Ld_n of the final width.
  const QString ld_status = r.widened() ? t("ld_not_ok") + t("b_adjusted") : t("ld_ok");
  // The names hold the Greek letter ψ, so they are decoded as UTF-8. The calculation column gets
  // the shortest text of the number, the value column two decimals.
  auto factor = [&](const char* name, double value) {
    return table_row(QString::fromUtf8(name), "From selection", shortest(value), two(value), "-");
  };
  // The Ld row prints the product before the minimum, but its value is the final length: a
  // computed 240.00 stands beside 300.00 with the note that the minimum applied. For Ld_n, b =
  // 2.00 m and a = 300 mm give (2000 - 300) / 2 - 75 = 775.00 mm.
  return {
      factor("ψt", ld.psi_t),
      factor("ψe", ld.psi_e),
      factor("ψs", ld.psi_s),
      factor("ψg", ld.psi_g),
      table_row("sqrt_fc", "min(sqrt(fc), 8.3)", qformat("min(sqrt({:.2f}), 8.3) = {:.2f}", in.fc, ld.sqrt_fc),
                two(ld.sqrt_fc), "MPa"),
      formula ? table_row("Ktr", "40 * Atr / (S * n)",
                          qformat("40 * {:.2f} / ({:.2f} * {:.0f}) = {:.2f}", Atr, in.S, in.n, ld.Ktr), two(ld.Ktr),
                          "-")
              : table_row("Ktr", "0 (Conservative)", "0.0", two(0.0), "-", t("conservative")),
      formula ? table_row("Atr", "n_s * 0.25 * π * ds²",
                          qformat("{:.0f} * 0.25 * π * {:.2f}² = {:.2f}", in.n_s, in.ds, Atr), two(Atr), "mm²")
              : table_row("Atr", "-", "-", two(0.0), "mm²"),
      table_row("Cb", "min(db_cover, Spacing_final / 2)",
                qformat("min({:.2f}, {:.2f} / 2) = {:.2f}", in.db_cover, static_cast<double>(r.width.bar_spacing()),
                        ld.Cb),
                two(ld.Cb), "mm"),
      table_row("ratio", "min((Cb + Ktr) / db, 2.5)",
                qformat("min(({:.2f} + {:.2f}) / {:.2f}, 2.5) = {:.2f}", ld.Cb, ld.Ktr, in.db, ld.ratio),
                two(ld.ratio), "-"),
      table_row("Ld", "Ld = (ψt*ψe*ψs*ψg) * 0.9*fy*db / (sqrt_fc*ratio), >= 300",
                qformat("({:.1f}*{:.1f}*{:.1f}*{:.2f}) * 0.9 * {:.0f} * {:.0f} / ({:.2f} * {:.2f}) = {:.2f}", ld.psi_t,
                        ld.psi_e, ld.psi_s, ld.psi_g, in.fy, in.db, ld.sqrt_fc, ld.ratio, ld.Ld_before_minimum),
                two(ld.Ld), "mm", ld.minimum_governs ? t("min_ld_applied") : QString()),
      table_row("Ld_n", "(b_final - a) / 2 - 75mm (Cover)",
                qformat("(({:.2f}*1000) - {:.0f}) / 2 - 75 = {:.2f}{}", r.width.b, in.a, r.Ld_n,
                        r.widened() ? " (Adjusted)" : ""),
                two(r.Ld_n), "mm"),
      table_row("Ld_check", "Ld <= Ld_n", qformat("{:.2f} <= {:.2f}?", ld.Ld, r.Ld_n), ld_status, "-", ld_status),
  };
}

// qe is used only in the net pressure message, where it replaces the {} placeholder; a refusal
// other than non_positive_input gets that message.
QString refusal_text(Refusal refusal, double qe, Language language) {
  if (refusal == Refusal::non_positive_input) return texts().text(language, QStringLiteral("error_invalid_input"));
  return texts().text(language, QStringLiteral("error_net_pressure")).replace(QStringLiteral("{}"), fixed(qe, 2));
}

}  // namespace

Outcome<TabulatedResult<View>> calculate(const Inputs& in, Language language) {
  // The refusal comes before the design, so there is no Design to take qe from and it is worked
  // out here: qa = 150, S_f = 1, gamma_soil = 18, te = 0.5 and gamma_c = 24 give 150 - 18 - 12 =
  // 120.00. The expression must match the one printed in the qe row.
  if (const std::optional<Refusal> refused = refusal(in))
    return fail(refusal_text(*refused, in.qa - in.S_f * in.gamma_soil - in.te * in.gamma_c, language));
  const Outcome<Design> result = guarded([&] { return design(in); });
  // A failure from the guarded design is passed on unchanged, and no table is built.
  if (!result) return result.failure();
  const Design& r = result.value();
  const RowTexts t(language);
  TabulatedResult<View> out;
  out.tables = {design_rows(in, r, t), ld_rows(in, r, t)};
  // The values are matched to View's fields by position. b is the final width in metres, after any
  // widening, and te is in metres too; a and db are in mm.
  out.payload = {r.width.b, in.te, in.a, in.db, r.width.bars()};
  return out;
}

}  // namespace corvalen::WallFoothing
