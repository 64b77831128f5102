/*
 * Turns a finished stirrup design into rows for the results table: the formula, the same formula
 * with its numbers, the value, the unit and a note. Values and pass/fail flags are read from
 * Design, so apart from the X limit only display text is worked out here. The load, shear and
 * strength rows come first for any design; the spacing and region rows follow only when the design
 * carries stirrup regions. Messages and row names follow the chosen language, while the formula
 * strings are the same in both.
 */
#include <cmath>

#include "Beam/03-Shear-Beam/Shear-Beam-Station/ShearBeamStationPinnedSupport/stirrup_design.h"
#include "base/number_text.h"
#include "base/row_builder.h"

namespace corvalen::ShearBeamStationPinnedSupport {

namespace {

// A limited region length shows the formula's own value beside the limits it was held to.
QString limited(QString calculation, bool was_limited, double unlimited, double limit) {
  // An X that was not limited keeps its plain calculation, because the value column already shows
  // that result.
  if (!was_limited) return calculation;
  return calculation + qformat(" = {:.2f}; 0 <= X <= Ln/2 - d/1000 = {:.2f}", unlimited, limit);
}

}  // namespace

ResultSteps design_rows(const Inputs& in, const Design& g, Language language) {
  const TextsTable& t = texts();
  // Keys are the literals registered by add_texts, so renaming one means changing both places.
  auto text = [&](const char* key) { return t.text(language, QString::fromUtf8(key)); };
  ResultSteps steps;
  RowBuilder add(steps, t.list(language, QStringLiteral("param_names")));
  auto row = [&](Row r, const char* formula, QString calculation, const ResultValue& value, const char* unit,
                 QString note = {}) {
    add(r, QString::fromUtf8(formula), std::move(calculation), value, QString::fromUtf8(unit),
        QStringList{std::move(note)});
  };
  const QString need_msg = text(g.need_stirrups ? "warning_need_stirrups" : "warning_no_stirrups");
  // The presence of regions, not a second comparison of Vs with Vs_max, picks this message, so it
  // agrees with the early return below.
  const QString vs_msg = text(g.regions ? "warning_vs_max" : "warning_vs_max_fail");

  row(Wu, "Wu = 1.2 * Wd + 1.6 * WL", qformat("Wu = 1.2 * {:.2f} + 1.6 * {:.2f}", in.Wd, in.WL), g.Wu, "kN/m");
  row(Vu, "Vu = Wu * Ln / 2", qformat("Vu = {:.2f} * {:.2f} / 2", g.Wu, in.Ln), g.Vu, "kN");
  row(Vu_middle, "Vu_middle = 1.6 * WL * Ln / 8", qformat("Vu_middle = 1.6 * {:.2f} * {:.2f} / 8", in.WL, in.Ln),
      g.Vu_middle, "kN");
  // Straight-line interpolation between the midspan shear and the support shear, read at distance
  // d from the support; d/1000 turns mm into m. With Ln = 6, d = 450, Vu = 150 and Vu_middle = 30
  // it gives 30 + 120 * 2.55 / 3 = 132 kN.
  row(Vu_d, "Vu_d = Vu_middle + (Vu - Vu_middle) * (Ln/2 - d/1000) / (Ln/2)",
      qformat("Vu_d = {:.2f} + ({:.2f} - {:.2f}) * ({:.2f} - {:.2f}) / ({:.2f})", g.Vu_middle, g.Vu, g.Vu_middle,
              in.Ln / 2, in.d / 1000, in.Ln / 2),
      g.Vu_d, "kN");
  row(Vc, "Vc = (1/6) * √fc * bw * d", qformat("Vc = (1/6) * √{:.2f} * {:.2f} * {:.2f}", in.fc, in.bw, in.d), g.Vc,
      "kN");
  // Vs is zero or negative when Vc alone covers Vu_d / 0.75, and the S row below has a separate
  // text for that case. With Vu_d = 132 and Vc = 100, Vs = 76 kN.
  row(Vs, "Vs = Vu_d / Φ - Vc", qformat("Vs = {:.2f} / 0.75 - {:.2f}", g.Vu_d, g.Vc), g.Vs, "kN");
  row(Vs_max, "Vs_max = 0.66 * √fc * bw * d", qformat("Vs_max = 0.66 * √{:.2f} * {:.2f} * {:.2f}", in.fc, in.bw, in.d),
      g.Vs_max, "kN");
  row(need_check, "اگر Vu_d < 0.5 * Φ * Vc نیاز به خاموت نیست",
      qformat("Vu_d = {:.2f} < 0.5 * 0.75 * {:.2f} : {}", g.Vu_d, g.Vc, need_msg), need_msg, "");
  row(max_shear_check, "Vs <= Vs_max", qformat("{:.2f} <= {:.2f} : {}", g.Vs, g.Vs_max, vs_msg), vs_msg, "");
  // Without regions the table ends here after nine rows; this return must stay ahead of the
  // dereference of g.regions.
  if (!g.regions) return steps;

  const StirrupRegions& r = *g.regions;
  const QString s_max_msg = text(r.S_max_ok ? "warning_s_max" : "warning_s_max_fail");
  const QString min_msg = text(r.min_steel_ok ? "warning_min_steel" : "warning_min_steel_fail");
  // The {:.2f} texts need floating-point numbers, while the value column shows the same spacings
  // through ResultValue::whole.
  const double S_rounded_mm = static_cast<double>(r.S_rounded);
  const double S_prime_mm = static_cast<double>(r.S_prime);
  // Repeated here only for the X texts. A deep, short beam would make it negative, so it stops at
  // 0: Ln = 0.8 and d = 500 give 0.4 - 0.5, shown as 0.
  const double limit = std::max(0.0, in.Ln / 2 - in.d / 1000);

  row(Av_s, "Av_s = n * 0.25 * π * ds²", qformat("Av_s = {:.2f} * 0.25 * π * {:.2f}²", in.n, in.ds), r.Av_s, "mm²");
  // The strength formula divides by Vs and gives no usable spacing when Vs <= 0, so that case
  // shows the smaller of the two spacing limits instead. Otherwise Vs * 1000 turns kN into N:
  // 157.08 * 400 * 450 / (76 * 1000) = 372.03 mm.
  const QString S_calculation =
      r.S_from_limits
          ? qformat("Vs = {:.2f} <= 0: S = min(S_max, Av_s*fyt / (0.062*sqrt(fc)*bw), Av_s*fyt / (0.35*bw)) = "
                    "min({:.2f}, {:.2f})",
                    g.Vs, r.S_max.mm, r.min_steel_spacing)
          : qformat("S = ({:.2f} * {:.2f} * {:.2f}) / ({:.2f} * 1000)", r.Av_s, in.fyt, in.d, g.Vs);
  row(S, "S = (Av_s * fyt * d) / (Vs * 1000)", S_calculation, r.S, "mm");
  row(S_rounded, "S_rounded = ضریب 50 میلیمتر", qformat("S_rounded = {:.2f}", S_rounded_mm),
      ResultValue::whole(r.S_rounded), "mm");
  row(S_max, "اگر Vs <= 2*Vc: min(d/2, 600) وگرنه min(d/4, 300)", qformat("S_max = {:.2f}", r.S_max.mm),
      r.S_max.value(), "mm");
  row(S_max_check, "S_rounded <= S_max ?", qformat("{:.2f} <= {:.2f} : {}", S_rounded_mm, r.S_max.mm, s_max_msg),
      s_max_msg, "");
  row(S_final, "S_final = min(S_rounded, S_max)", qformat("S_final = {:.2f}", r.S_final.mm), r.S_final.value(), "mm");
  // The check is made on S_rounded, not on S_final, and its outcome comes from min_steel_ok; the
  // text only spells out the operands.
  row(min_steel_check, "S_rounded <= min(Av_s*fyt / (0.062*sqrt(fc)*bw), Av_s*fyt / (0.35*bw))",
      qformat("{:.2f} <= min({:.2f}*{:.2f}/(0.062*sqrt({:.2f})*{:.2f}), {:.2f}*{:.2f}/(0.35*{:.2f})) : {}",
              S_rounded_mm, r.Av_s, in.fyt, in.fc, in.bw, r.Av_s, in.fyt, in.bw, min_msg),
      min_msg, "");
  row(S_prime, "S_prime = ضریب 50 میلیمتر کمتر از S_max", qformat("S_prime = {:.2f}", S_prime_mm),
      ResultValue::whole(r.S_prime), "mm");
  row(V_prime_s, "V's = Av_s * fyt * d / S_prime / 1000",
      qformat("V's = {:.2f} * {:.2f} * {:.2f} / {:.2f} / 1000", r.Av_s, in.fyt, in.d, S_prime_mm), r.V_prime_s, "kN");
  // V_prime_s_kN is the plain number for the text, whereas the row above passes V_prime_s as its
  // table value.
  row(Vn, "Vn = Φ * (Vc + V's)", qformat("Vn = 0.75 * ({:.2f} + {:.2f})", g.Vc, r.V_prime_s_kN), r.Vn, "kN");
  // Inverts the Vu_d interpolation: the distance from midspan at which the shear line reaches Vn.
  // With Vn = 181.03, Vu = 150, Vu_middle = 30 and Ln = 6 the formula gives 3.78 m, beyond the
  // limit of 2.55 m for d = 450, so both numbers are shown.
  row(X2, "X2 = Ln * 0.5 * (Vn - Vu_middle) / (Vu - Vu_middle)",
      limited(qformat("X2 = {:.2f} * ({:.2f} - {:.2f}) / ({:.2f} - {:.2f})", in.Ln * 0.5, r.Vn, g.Vu_middle, g.Vu,
                      g.Vu_middle),
              r.X2_limited, r.X2_unlimited, limit),
      r.X2, "m", text("warning_x2"));
  // Uses X2 after limiting, so X1 is what remains of the half span: with X2 held at 2.55, 3 - 2.55
  // - 0.45 = 0.
  row(X1, "X1 = Ln/2 - X2 - d/1000",
      limited(qformat("X1 = {:.2f} - {:.2f} - {:.2f}", in.Ln / 2, r.X2, in.d / 1000), r.X1_limited, r.X1_unlimited,
              limit),
      r.X1, "m", text("warning_x1"));
  return steps;
}

}  // namespace corvalen::ShearBeamStationPinnedSupport
