/*
 * Checks a rectangular section against torsion and lays the result out as a table. calculate
 * rejects non-finite inputs, then passes check and rows to a shared helper that joins the two
 * stages. check fills a Check in dependency order, since later values use the section terms, bar
 * areas and Vc found earlier; rows then formats those numbers beside their formulas. Failed
 * material or stress checks become messages in the table, whereas a section with no room for the
 * stirrup is refused outright.
 */
#include "Beam/04-Torsion/Torsion-Simple/torsion_simple.h"

#include <algorithm>
#include <cmath>

#include "Beam/04-Torsion/torsion_rows.h"
#include "formulas/beam_flexure.h"
#include "formulas/shear.h"
#include "base/finite_inputs.h"
#include "base/number_text.h"

namespace corvalen::TorsionSimple {

using torsion_shear::add_row;
using torsion_shear::num;

Outcome<Check> check(const Inputs& in, Language language) {
  // The lambda names its return type because it returns either a refusal or a Check, which could
  // not be deduced as one type.
  return torsion_shear::guarded_outcome([&]() -> Outcome<Check> {
    Check c{};
    // The three material flags only select messages; the calculation goes on when one is false.
    // The first corresponds to fc up to 8.3² = 68.89 MPa.
    c.fc_ok = checked_sqrt(in.fc) <= 8.3;
    c.fyt_ok = in.fyt < 420.0;
    c.fy_ok = in.fy < 420.0;
    c.terms = formulas::compute_torsion_terms(in.b, in.h, 0.0, in.Cover, in.ds, in.fc);
    // Must come before the capacities and stresses, which divide by Ph or Aoh and mean nothing
    // without a positive core.
    if (!formulas::has_stirrup_core(c.terms)) return refusal(texts().text(language, "error_no_stirrup_core"));
    c.Phi_Tcr = 0.75 * c.terms.Tcr;
    // One bar only, the area of a single stirrup leg, whereas Al below counts all n longitudinal
    // bars.
    c.At = formulas::bar_area(1, in.ds);
    c.Al = formulas::bar_area(in.n, in.db);
    const double at_over_s = checked_div(c.At, in.S);
    c.Al_min = formulas::torsion_longitudinal_steel(c.terms, at_over_s, in.b, in.fc, in.fyt, in.fy).Al_min;
    c.Tn_stirrups = formulas::torsion_stirrup_capacity(c.terms, c.At, in.S, in.fyt);
    // The product is in N·mm, and 1000000 turns it into kN·m. With A0 = 84065, Al = 1206.37, fy =
    // 400 and Ph = 1320 it gives 61.46.
    c.Tn_longitudinal = checked_div(2.0 * c.terms.A0 * c.Al * in.fy, c.terms.Ph) / 1000000.0;
    // The weaker steel governs. For the same section, At = 78.54, S = 100 and fyt = 400 give 2 *
    // 84065 * 78.54 * 400 / 100 = 52.82 kN·m, so the stirrups decide over 61.46 and Phi_Tn is
    // 39.61.
    c.Tn = std::min(c.Tn_stirrups, c.Tn_longitudinal);
    c.Phi_Tn = 0.75 * c.Tn;
    // Only a flag: the stress check below and the remaining rows are produced even when torsion is
    // negligible.
    c.torsion_negligible = in.Tu < 0.75 * c.terms.Tth;
    c.Vc = formulas::compute_Vc(in.fc, in.b, in.d);
    // Takes Vc as an argument, so it has to follow the line above.
    c.stress = formulas::check_torsion_stress(c.terms, in.b, in.d, in.fc, in.Vu, in.Tu, c.Vc);
    return c;
  });
}

// The numbers come from `c` and the inputs from `in`, so both must belong to the same calculation
// or the printed formulas would not match their values.
ResultSteps rows(const Check& c, const Inputs& in, Language language) {
  const TextsTable& t = texts();
  const formulas::TorsionTerms& k = c.terms;
  auto u = [](const char* text) { return QString::fromUtf8(text); };
  const QString fc_message = t.text(language, c.fc_ok ? "warning_fc" : "warning_fc_fail");
  const QString fyt_message = t.text(language, c.fyt_ok ? "warning_fyt" : "warning_fyt_fail");
  const QString fy_message = t.text(language, c.fy_ok ? "warning_fy" : "warning_fy_fail");
  // Empty when torsion has to be designed for; the design-check row then ends after its colon and
  // has no value text.
  const QString design_message = c.torsion_negligible ? t.text(language, "warning_no_design") : QString();
  const QString stress_message = t.text(language, c.stress.condition_met ? "stress_check_pass" : "stress_check_fail");
  const QString clause = QStringLiteral("9-8-6-1-3");
  ResultSteps steps;
  // Kept as a local list because the stress heading row below also reads its own name from it.
  const QStringList names = t.list(language, "param_names");
  RowBuilder add(steps, names);
  add_row(add, fc_check, u("√fc <= 8.3"), qformat("√{} <= 8.3 : {}", num(in.fc), fc_message), fc_message, "", clause);
  add_row(add, fyt_check, "fyt < 420", qformat("{} < 420 : {}", num(in.fyt), fyt_message), fyt_message, "", clause);
  add_row(add, fy_check, "fy < 420", qformat("{} < 420 : {}", num(in.fy), fy_message), fy_message, "", clause);
  add_row(add, X0, "X0 = b - 2 * (Cover - ds/2)",
          qformat("X0 = {} - 2 * ({} - {}/2)", num(in.b), num(in.Cover), num(in.ds)), k.X0, "mm");
  add_row(add, Y0, "Y0 = h - 2 * (Cover - ds/2)",
          qformat("Y0 = {} - 2 * ({} - {}/2)", num(in.h), num(in.Cover), num(in.ds)), k.Y0, "mm");
  add_row(add, Acp, "Acp = b * h", qformat("Acp = {} * {}", num(in.b), num(in.h)), k.Acp, u("mm²"));
  add_row(add, Pcp, "Pcp = 2 * (b + h)", qformat("Pcp = 2 * ({} + {})", num(in.b), num(in.h)), k.Pcp, "mm");
  add_row(add, Aoh, "Aoh = X0 * Y0", qformat("Aoh = {} * {}", num(k.X0), num(k.Y0)), k.Aoh, u("mm²"));
  add_row(add, Ao, "Ao = 0.85 * Aoh", qformat("Ao = 0.85 * {}", num(k.Aoh)), k.A0, u("mm²"));
  add_row(add, Ph, "Ph = 2 * (X0 + Y0)", qformat("Ph = 2 * ({} + {})", num(k.X0), num(k.Y0)), k.Ph, "mm");
  add_row(add, Tth, u("Tth = 0.083 * √fc * (Acp²) / Pcp"),
          qformat("Tth = 0.083 * √{} * ({}²) / {}", num(in.fc), num(k.Acp), num(k.Pcp)), k.Tth, "kN.m", "9-8-6-2-1");
  add_row(add, Tcr, u("Tcr = 0.33 * √fc * (Acp²) / Pcp"),
          qformat("Tcr = 0.33 * √{} * ({}²) / {}", num(in.fc), num(k.Acp), num(k.Pcp)), k.Tcr, "kN.m", "9-8-6-2-2");
  add_row(add, Phi_Tcr, u("Φ Tcr = 0.75 * Tcr"), qformat("Φ Tcr = 0.75 * {}", num(k.Tcr)), c.Phi_Tcr, "kN.m");
  add_row(add, At, u("At = 0.25 * π * ds²"), qformat("At = 0.25 * π * {}²", num(in.ds)), c.At, u("mm²"));
  add_row(add, Al, u("Al = n * 0.25 * π * db²"), qformat("Al = {} * 0.25 * π * {}²", num(in.n), num(in.db)), c.Al,
          u("mm²"));
  // The stirrup term is subtracted, so ample stirrups can take the result below zero and max stops
  // it at 0. With fc = 25, Acp = 150000, fy = fyt = 400, At/S = 0.7854, b = 300 and Ph = 1320:
  // 787.5 - 1036.73 is negative, so Al_min = 0.
  add_row(add, Al_min, u("Al_min = max(0, 0.42*√fc* Acp/fy – max(At/S, 0.175*bw/fyt) * Ph* fyt/fy)"),
          qformat("Al_min = max(0, 0.42*√{}* {}/{} – max({}/{}, 0.175*{}/{}) * {}* {}/{})", num(in.fc), num(k.Acp),
                  num(in.fy), num(c.At), num(in.S), num(in.b), num(in.fyt), num(k.Ph), num(in.fyt), num(in.fy)),
          c.Al_min, u("mm²"), "9-11-5-3-3");
  add_row(add, Tn, "Tn = min(2 * Ao * At * fyt / S, 2 * Ao * Al * fy / Ph)",
          qformat("Tn = min(2 * {} * {} * {} / {}, 2 * {} * {} * {} / {})", num(k.A0), num(c.At), num(in.fyt),
                  num(in.S), num(k.A0), num(c.Al), num(in.fy), num(k.Ph)),
          c.Tn, "kN.m", u("مطابق بند 9-8-6-3-1:"));
  add_row(add, Phi_Tn, u("Φ Tn = 0.75 * Tn"), qformat("Φ Tn = 0.75 * {}", num(c.Tn)), c.Phi_Tn, "kN.m");
  add_row(add, design_check, u("اگر Tu < Φ * Tth نیازی به طراحی نیست"),
          qformat("Tu = {} < 0.75 * {} : {}", num(in.Tu), num(k.Tth), design_message), design_message, "");
  // A heading inside the table: it has no formula, calculation or unit, and its value cell repeats
  // the row's name.
  add_row(add, stress_heading, "", names.value(stress_heading), QString(), "");
  add_row(add, Vc, u("Vc = (1/6) * √fc * b * d"),
          qformat("Vc = (1/6) * √{} * {} * {} / 1000", num(in.fc), num(in.b), num(in.d)), c.Vc, "kN");
  // The factor 1000 turns kN into N, so the result is in MPa; the torsion row uses 1000000 for
  // kN·m to N·mm.
  add_row(add, zeta_shear, u("ζ_Shear = Vu / (b * d)"),
          qformat("ζ_Shear = {} * 1000 / ({} * {})", num(in.Vu), num(in.b), num(in.d)), c.stress.zeta_shear, "MPa");
  // 1.7 is 2 * 0.85, from Ao = 0.85 * Aoh.
  add_row(add, zeta_torsion, u("ζ_Torsion = Tu * Ph / (1.7 * Aoh²)"),
          qformat("ζ_Torsion = {} * 1000000 * {} / (1.7 * ({})²)", num(in.Tu), num(k.Ph), num(k.Aoh)),
          c.stress.zeta_torsion, "MPa");
  add_row(add, left_side, u("((ζ_Shear)^2 + (ζ_Torsion)^2)^0.5"),
          qformat("(({})^2 + ({})^2)^0.5 = {}", num(c.stress.zeta_shear), num(c.stress.zeta_torsion),
                  num(c.stress.left_side)),
          c.stress.left_side, "MPa");
  // Vc is stored in kN, so it is multiplied by 1000 before division by the area. With Vc = 112.5,
  // b = 300, d = 450 and fc = 25 the side is 0.75 * (0.83 + 0.66 * 5) = 3.10 MPa.
  add_row(add, right_side, u("Φ * (Vc / (b * d) + 0.66 * √fc)"),
          qformat("0.75 * ({} + 0.66 * √{}) = {}", num(checked_div(c.Vc * 1000.0, in.b * in.d)), num(in.fc),
                  num(c.stress.right_equal)),
          c.stress.right_equal, "MPa");
  add_row(add, control_check, u("چک: سمت چپ < سمت راست"),
          qformat("{} < {} : {}", num(c.stress.left_side), num(c.stress.right_equal), stress_message), stress_message,
          "", u("مطابق بند 9-8-6-3-2"));
  return steps;
}

Outcome<ResultSteps> calculate(const Inputs& in, Language language) {
  // Lists the thirteen members of Inputs by hand; a member added later is not tested for NaN or
  // infinity until it is added here.
  if (!finite_inputs({in.b, in.h, in.S, in.fyt, in.Cover, in.ds, in.fy, in.fc, in.db, in.n, in.Tu, in.d, in.Vu}))
    return non_finite_input();
  return torsion_shear::design_steps<Check, Inputs>(&check, &rows, in, language);
}

}  // namespace corvalen::TorsionSimple
