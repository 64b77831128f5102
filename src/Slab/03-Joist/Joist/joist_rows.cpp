/*
 * Runs the design and writes its numbers as a numbered calculation sheet, each row with a formula,
 * the substituted numbers, the result and a unit. Nothing is designed here: a failed design is
 * returned as it is, and a good one is only formatted. Rows get their names by position, so the
 * order of the add calls must stay that of Row and of the "param_names" list. The numbers the
 * plots need are copied into the payload at the end.
 */
#include "Slab/03-Joist/Joist/joist.h"
#include "base/number_text.h"
#include "base/numbered_rows.h"
#include "formulas/slab.h"

namespace corvalen::Joist {

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }
// Rounding touches only the printed text; the result cell gets the full value. A 48 mm topping
// prints as 0.05 m, yet at 2500 kg/m³ its W3 is 120.00 and not 125.
Decimals f2(double x) { return decimals(x, 2); }
Decimals f4(double x) { return decimals(x, 4); }
Shortest typed(double x) { return as_typed(x); }

QString top_bar_text(TopBar bar, Language language) {
  switch (bar) {
    case TopBar::phi8: return QStringLiteral("1 Φ 8");
    case TopBar::phi10: return QStringLiteral("1 Φ 10");
    case TopBar::phi12: return QStringLiteral("1 Φ 12");
    // Leaves the switch for the one choice that is a sentence and needs translating; the bar marks
    // are the same in both languages.
    case TopBar::further_calculation: break;
  }
  return texts().text(language, QStringLiteral("top_bar_further"));
}

QString thermal_check_text(ThermalCheck check, Language language) {
  // Whatever is neither ok nor area_short reads as the spacing message, so a new ThermalCheck
  // value needs its own branch here.
  const char* key = check == ThermalCheck::ok ? "thermal_ok"
                    : check == ThermalCheck::area_short ? "thermal_not_ok"
                                                        : "thermal_spacing_not_ok";
  return texts().text(language, u(key));
}

}  // namespace

Outcome<Calculated<Payload>> calculate(const Inputs& in, Language language) {
  const Outcome<Design> outcome = design(in, language);
  if (!outcome.ok()) return outcome.failure();
  const Design& r = outcome.value();
  const TextsTable& t = texts();
  const auto status = [&](bool ok, const char* yes, const char* no) { return t.text(language, u(ok ? yes : no)); };

  Calculated<Payload> result;
  // Writes into result.steps, so result must outlive it. A row added, dropped or moved below
  // shifts the names of those after it.
  NumberedRows add(result.steps, t.list(language, QStringLiteral("param_names")));
  const QString kg_m2 = QStringLiteral("kg/m²"), mm2 = QStringLiteral("mm²");

  // Rows that give a verdict show the same text as working and as result, and have no unit.
  const QString thickness = status(r.thickness_ok, "thickness_ok", "thickness_not_ok");
  add(QStringLiteral("h_min = (0.4 + fy/700) * Ln /20"), fixed(r.h_min, 2), r.h_min, QStringLiteral("mm"));
  add(QStringLiteral("h >= h_min"), thickness, thickness, {});
  // An 8 kg block at b = 500 and h_bl = 200 gives 8 / (0.5 · 0.2) = 80 kg/m².
  add(QStringLiteral("W1 = Weight_bl / (b/1000 * h_bl/1000)"),
      qformat("{} / ({} * {}) = {}", typed(in.weight_bl), f2(r.b_m), f2(r.h_bl_m), f2(r.w1)), r.w1, kg_m2);
  // The rib's weight is spread over the spacing: 0.1 · 0.2 · 2500 / 0.5 = 100 kg/m².
  add(QStringLiteral("W2 = (b_w/1000) * (h_bl/1000) * ρc / (b/1000)"),
      qformat("({}) * ({}) * {} / ({}) = {}", f2(r.b_w_m), f2(r.h_bl_m), typed(in.rho_c), f2(r.b_m), f2(r.w2)), r.w2,
      kg_m2);
  add(QStringLiteral("W3 = (h_slab/1000) * ρc"), qformat("({}) * {} = {}", f2(r.h_slab_m), typed(in.rho_c), f2(r.w3)), r.w3, kg_m2);
  add(QStringLiteral("W = W1 + W2 + W3"), qformat("{} + {} + {} = {}", f2(r.w1), f2(r.w2), f2(r.w3), f2(r.w)), r.w, kg_m2);
  add(QStringLiteral("D_DL = W + Wsw"), qformat("{} + {} = {}", f2(r.w), typed(in.wsw), f2(r.d_dl)), r.d_dl, kg_m2);
  // With D_DL = 505 and LL = 200 the two terms are 707 and 606 + 320 = 926, so the second governs.
  add(QStringLiteral("qu = max(1.4 D_DL, 1.2 D_DL + 1.6 LL)"),
      qformat("max(1.4*{}, 1.2*{} + 1.6*{}) = {}", f2(r.d_dl), f2(r.d_dl), typed(in.ll), f2(r.qu)), r.qu, kg_m2);
  // The working spells out only the first term, but the result is the larger of the two: for 125 +
  // 200 dead and 200 live, 1.4 gives 455 and the other term 710.
  add(QStringLiteral("qu_1 = max(1.4 (h_slab/1000 * ρc + Wsw), 1.2 (h_slab/1000 * ρc + Wsw) + 1.6 LL)"),
      qformat("max(1.4*({}*{} + {}), ...) = {}", f2(r.h_slab_m), typed(in.rho_c), typed(in.wsw), f2(r.qu_1)), r.qu_1,
      kg_m2);
  // Four decimals, because the moment between two ribs is small: 710 · 0.00981 = 6.9651 over 0.4 m
  // gives 0.0929 kN.m/m.
  add(QStringLiteral("Mu = qu_1 * g * ((b - b_w)/1000)**2 /12"),
      qformat("{} * {}**2 /12 = {}", f4(r.qu_1 * formulas::g), f2(r.slab_span_m), f4(r.mu_slab)), r.mu_slab,
      QStringLiteral("kN.m/m"));
  add(QStringLiteral("S = 1000 * h_slab**2 /6"), qformat("1000 * {}**2 /6 = {}", typed(in.h_slab), f2(r.s)), r.s, QStringLiteral("mm³/m"));
  add(QStringLiteral("fr = 0.6 * (fc)**0.5"), qformat("0.6 * sqrt({}) = {}", typed(in.fc), f2(r.fr)), r.fr, QStringLiteral("MPa"));
  const QString slab = status(r.slab_ok, "slab_ok", "slab_not_ok");
  add(QStringLiteral("Mu * 10**6 / S < 0.6 fr"), slab, slab, {});
  // The 0.00981 is plain text, so it does not follow a change of formulas::g.
  add(QStringLiteral("Wu = (b/1000) * qu * 0.00981"), qformat("{} * {} * 0.00981 = {}", f2(r.b_m), f2(r.qu), f2(r.wu)), r.wu,
      QStringLiteral("kN/m"));
  add(QStringLiteral("Mu = Wu * (Ln/1000)**2 /8"), qformat("{} * {}**2 /8 = {}", f2(r.wu), f2(r.ln_m), f2(r.mu)), r.mu, QStringLiteral("kN.m"));
  add(QStringLiteral("rho = (0.85 fc / fy) (1 - sqrt(1 - 2 R / (0.85 fc))), As = rho b_w d"), qformat("As_calc = {}", f2(r.as_calc)),
      r.as_calc, mm2);
  add(QStringLiteral("As_min = max(1.4 b_w d / fy, 0.25 sqrt(fc) b_w d / fy)"), qformat("As_min = {}", f2(r.as_min)), r.as_min, mm2);
  // Without bars the result is the whole number 0 and not a measured area.
  add(QStringLiteral("As_input = sum(num * pi * dia**2 /4)"), qformat("As_input = {}", f2(r.as_input)),
      r.has_bars ? ResultValue(r.as_input) : ResultValue::whole(0), mm2);
  const QString as = status(r.as_ok, "as_ok", "as_not_ok");
  add(QStringLiteral("As_input >= max(As_calc, As_min)"), as, as, {});
  const QString top_bar = top_bar_text(r.top_bar, language);
  add(QStringLiteral("Based on Ln"), top_bar, top_bar, {});
  // The area needed per bar covers one spacing: 0.002 · 200 · 50 = 20 mm², which one 6 mm bar with
  // 28.27 mm² meets.
  add(QStringLiteral("As_thermal = coeff * b1 * h_slab"),
      qformat("{} * {} * {} = {}", typed(r.ratio), typed(in.b1), typed(in.h_slab), f2(r.as_thermal)), r.as_thermal, mm2);
  // The limit is written out here and does not read kThermalSpacingMax; change both together.
  add(QStringLiteral("S_thermal_max = 250"), QStringLiteral("250"), ResultValue::whole(250), QStringLiteral("mm"));
  add(QStringLiteral("As_single = pi * ds_thermal**2 /4"), qformat("pi * {}**2 /4 = {}", typed(in.ds_thermal), f2(r.as_single)),
      r.as_single, mm2);
  const QString thermal = thermal_check_text(r.thermal, language);
  add(QStringLiteral("As_single >= As_thermal"), thermal, thermal, {});
  const QString thermal_bars = qformat("Φ {} @ {}", typed(in.ds_thermal), typed(in.b1));
  add(QStringLiteral("Φ ds_thermal @ b1"), thermal_bars, thermal_bars, {});
  add(QStringLiteral("Based on LL and Ln"), QString::number(r.middle_clafs), ResultValue::whole(r.middle_clafs), {});
  add(QStringLiteral("As_middle = As_calc /2"), qformat("{} /2 = {}", f2(r.as_calc), f2(r.as_middle)), r.as_middle, mm2);
  const QString middle_bars = qformat("2 Φ {}", r.middle_diameter);
  add(QStringLiteral("2 Φ dia"), middle_bars, middle_bars, {});
  add(QStringLiteral("As_edge = 0.15 As_calc"), qformat("0.15 * {} = {}", f2(r.as_calc), f2(r.as_edge)), r.as_edge, mm2);
  const QString edge_bars = qformat("Φ {}", r.edge_diameter);
  add(QStringLiteral("Φ dia"), edge_bars, edge_bars, {});
  add(QStringLiteral("Ln / 5"), qformat("{} / 5 = {}", typed(in.ln), f2(r.l_otka)), r.l_otka, QStringLiteral("mm"));
  // The shear is taken at d from the support: 4.54 · 5 / 2 - 4.54 · 0.22 = 10.35 kN.
  add(QStringLiteral("Vu = Wu * (Ln/1000) /2 - Wu * (d/1000)"),
      qformat("{} * {} /2 - {} * {} = {}", f2(r.wu), f2(r.ln_m), f2(r.wu), f2(in.d / 1000.0), f2(r.vu)), r.vu, QStringLiteral("kN"));
  // The factor 1.1 is the ten percent that ACI 318 adds to the concrete shear strength of joists.
  // For fc = 25, b_w = 100 and d = 220 this gives 15.43 kN.
  add(QStringLiteral("ΦVn = 0.75 * (1.1*0.17*sqrt(fc)*b_w*d)/1000"),
      qformat("0.75 * 1.1 * 0.17 * sqrt({}) * {} * {} /1000 = {}", typed(in.fc), typed(in.b_w), typed(in.d), f2(r.phi_vn)),
      r.phi_vn, QStringLiteral("kN"));
  const QString shear = status(r.shear_ok, "shear_ok", "shear_not_ok");
  add(QStringLiteral("Vu <= ΦVn"), shear, shear, {});

  result.payload.design = r;
  // The plot gets the span and spacing in metres for the shear diagram and the section sizes in
  // mm, so the figures need no access to Inputs.
  PlotValues& p = result.payload.plot;
  p.wu = r.wu;
  p.ln_m = r.ln_m;
  p.b_m = r.b_m;
  p.ll = in.ll;
  p.d = in.d;
  p.g = formulas::g;
  p.h = in.h;
  p.h_bl = in.h_bl;
  p.h_slab = in.h_slab;
  p.b = in.b;
  p.b_w = in.b_w;
  p.bottom_bars = in.bottom_bars;
  p.ds_thermal = in.ds_thermal;
  p.b1 = in.b1;
  // Already translated, so the section shows the window's language when the top bar needs further
  // calculation.
  p.top_bar = top_bar;
  return result;
}

}  // namespace corvalen::Joist
