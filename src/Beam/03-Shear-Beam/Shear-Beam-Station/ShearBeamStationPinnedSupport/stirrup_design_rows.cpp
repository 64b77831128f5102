#include <cmath>

#include "Beam/03-Shear-Beam/Shear-Beam-Station/ShearBeamStationPinnedSupport/stirrup_design.h"
#include "base/number_text.h"
#include "base/result_rows.h"

namespace corvalen::ShearBeamStationPinnedSupport {

namespace {

ResultRow row(int param, const char* formula, QString calculation, QString value, const char* unit,
              QString note = {}) {
  return make_row(param, QString::fromUtf8(formula), std::move(calculation), std::move(value),
                  QString::fromUtf8(unit), QStringList{std::move(note)});
}

// A limited region length shows the formula's own value beside the limits it was held to.
QString limited(QString calculation, bool was_limited, double unlimited, double limit) {
  if (!was_limited) return calculation;
  return calculation + qformat(" = {:.2f}; 0 <= X <= Ln/2 - d/1000 = {:.2f}", unlimited, limit);
}

}  // namespace

std::vector<ResultRow> design_rows(const Inputs& in, const Design& g, const TextsTable& texts, Language language) {
  auto text = [&](const char* key) { return texts.text(language, QString::fromUtf8(key)); };
  auto value = [](const ResultValue& v) { return format_value(v); };
  const QString need_msg = text(g.need_stirrups ? "warning_need_stirrups" : "warning_no_stirrups");
  const QString vs_msg = text(g.regions ? "warning_vs_max" : "warning_vs_max_fail");

  std::vector<ResultRow> rows;
  rows.push_back(row(0, "Wu = 1.2 * Wd + 1.6 * WL", qformat("Wu = 1.2 * {:.2f} + 1.6 * {:.2f}", in.Wd, in.WL),
                     value(g.Wu), "kN/m"));
  rows.push_back(row(1, "Vu = Wu * Ln / 2", qformat("Vu = {:.2f} * {:.2f} / 2", g.Wu, in.Ln), value(g.Vu), "kN"));
  rows.push_back(row(2, "Vu_middle = 1.6 * WL * Ln / 8", qformat("Vu_middle = 1.6 * {:.2f} * {:.2f} / 8", in.WL, in.Ln),
                     value(g.Vu_middle), "kN"));
  rows.push_back(row(3, "Vu_d = Vu_middle + (Vu - Vu_middle) * (Ln/2 - d/1000) / (Ln/2)",
                     qformat("Vu_d = {:.2f} + ({:.2f} - {:.2f}) * ({:.2f} - {:.2f}) / ({:.2f})", g.Vu_middle, g.Vu,
                             g.Vu_middle, in.Ln / 2, in.d / 1000, in.Ln / 2),
                     value(g.Vu_d), "kN"));
  rows.push_back(row(4, "Vc = (1/6) * √fc * bw * d", qformat("Vc = (1/6) * √{:.2f} * {:.2f} * {:.2f}", in.fc, in.bw, in.d),
                     value(g.Vc), "kN"));
  rows.push_back(row(5, "Vs = Vu_d / Φ - Vc", qformat("Vs = {:.2f} / 0.75 - {:.2f}", g.Vu_d, g.Vc), value(g.Vs), "kN"));
  rows.push_back(row(6, "Vs_max = 0.66 * √fc * bw * d",
                     qformat("Vs_max = 0.66 * √{:.2f} * {:.2f} * {:.2f}", in.fc, in.bw, in.d), value(g.Vs_max), "kN"));
  rows.push_back(row(7, "اگر Vu_d < 0.5 * Φ * Vc نیاز به خاموت نیست",
                     qformat("Vu_d = {:.2f} < 0.5 * 0.75 * {:.2f} : {}", g.Vu_d, g.Vc, need_msg), need_msg, ""));
  rows.push_back(row(8, "Vs <= Vs_max", qformat("{:.2f} <= {:.2f} : {}", g.Vs, g.Vs_max, vs_msg), vs_msg, ""));
  if (!g.regions) return rows;

  const StirrupRegions& r = *g.regions;
  const QString s_max_msg = text(r.S_max_ok ? "warning_s_max" : "warning_s_max_fail");
  const QString min_msg = text(r.min_steel_ok ? "warning_min_steel" : "warning_min_steel_fail");
  const double S_rounded = static_cast<double>(r.S_rounded);
  const double S_prime = static_cast<double>(r.S_prime);
  const double limit = std::max(0.0, in.Ln / 2 - in.d / 1000);

  rows.push_back(row(9, "Av_s = n * 0.25 * π * ds²", qformat("Av_s = {:.2f} * 0.25 * π * {:.2f}²", in.n, in.ds),
                     value(r.Av_s), "mm²"));
  const QString S_calculation =
      r.S_from_limits
          ? qformat("Vs = {:.2f} <= 0: S = min(S_max, Av_s*fyt / (0.062*sqrt(fc)*bw), Av_s*fyt / (0.35*bw)) = "
                    "min({:.2f}, {:.2f})",
                    g.Vs, r.S_max.mm, r.min_steel_spacing)
          : qformat("S = ({:.2f} * {:.2f} * {:.2f}) / ({:.2f} * 1000)", r.Av_s, in.fyt, in.d, g.Vs);
  rows.push_back(row(10, "S = (Av_s * fyt * d) / (Vs * 1000)", S_calculation, value(r.S), "mm"));
  rows.push_back(row(11, "S_rounded = ضریب 50 میلیمتر", qformat("S_rounded = {:.2f}", S_rounded),
                     value(ResultValue::whole(r.S_rounded)), "mm"));
  rows.push_back(row(12, "اگر Vs <= 2*Vc: min(d/2, 600) وگرنه min(d/4, 300)", qformat("S_max = {:.2f}", r.S_max.mm),
                     value(r.S_max.value()), "mm"));
  rows.push_back(row(13, "S_rounded <= S_max ?", qformat("{:.2f} <= {:.2f} : {}", S_rounded, r.S_max.mm, s_max_msg),
                     s_max_msg, ""));
  rows.push_back(row(14, "S_final = min(S_rounded, S_max)", qformat("S_final = {:.2f}", r.S_final.mm),
                     value(r.S_final.value()), "mm"));
  rows.push_back(row(15, "S_rounded <= min(Av_s*fyt / (0.062*sqrt(fc)*bw), Av_s*fyt / (0.35*bw))",
                     qformat("{:.2f} <= min({:.2f}*{:.2f}/(0.062*sqrt({:.2f})*{:.2f}), {:.2f}*{:.2f}/(0.35*{:.2f})) : {}",
                             S_rounded, r.Av_s, in.fyt, in.fc, in.bw, r.Av_s, in.fyt, in.bw, min_msg),
                     min_msg, ""));
  rows.push_back(row(16, "S_prime = ضریب 50 میلیمتر کمتر از S_max", qformat("S_prime = {:.2f}", S_prime),
                     value(ResultValue::whole(r.S_prime)), "mm"));
  rows.push_back(row(17, "V's = Av_s * fyt * d / S_prime / 1000",
                     qformat("V's = {:.2f} * {:.2f} * {:.2f} / {:.2f} / 1000", r.Av_s, in.fyt, in.d, S_prime),
                     value(r.V_prime_s), "kN"));
  rows.push_back(row(18, "Vn = Φ * (Vc + V's)", qformat("Vn = 0.75 * ({:.2f} + {:.2f})", g.Vc, r.V_prime_s_kN),
                     value(r.Vn), "kN"));
  rows.push_back(row(19, "X2 = Ln * 0.5 * (Vn - Vu_middle) / (Vu - Vu_middle)",
                     limited(qformat("X2 = {:.2f} * ({:.2f} - {:.2f}) / ({:.2f} - {:.2f})", in.Ln * 0.5, r.Vn,
                                     g.Vu_middle, g.Vu, g.Vu_middle),
                             r.X2_limited, r.X2_unlimited, limit),
                     value(r.X2), "m", text("warning_x2")));
  rows.push_back(row(20, "X1 = Ln/2 - X2 - d/1000",
                     limited(qformat("X1 = {:.2f} - {:.2f} - {:.2f}", in.Ln / 2, r.X2, in.d / 1000),
                             r.X1_limited, r.X1_unlimited, limit),
                     value(r.X1), "m", text("warning_x1")));
  return rows;
}

}  // namespace corvalen::ShearBeamStationPinnedSupport
