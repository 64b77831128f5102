/*
 * Holds the Persian and English wording of the required-steel calculator: labels, option lists,
 * table headings, row names and warnings. calculate looks up its row names and warnings here by
 * key, so a key renamed here must be renamed there too. The lists are read by position, which ties
 * their order to the enums in the header.
 */
#include "Beam/02-Mn-Simple/Beam-As_req/required_tension_steel.h"
#include "base/text_pairs.h"

namespace corvalen::BeamAsReq {

namespace {

void add_texts(const TextPairs& both) {
  both("window_title", "محاسبه آرماتور مورد نیاز تیر", "Required Reinforcement Calculation for Beam");
  both("b_label", "عرض مقطع (b) (mm):", "Section Width (b) (mm):");
  both("d_label", "عمق مقطع (d) (mm):", "Effective Depth (d) (mm):");
  both("fc_label", "تنش فشاری بتن (fc) (MPa):", "Concrete Compressive Strength (fc) (MPa):");
  both("fy_label", "تنش تسلیم فولاد (fy) (MPa):", "Steel Yield Strength (fy) (MPa):");
  both("Es_label", "مدول الاستیسیته فولاد (Es) (MPa):", "Steel Modulus of Elasticity (Es) (MPa):");
  both("Phi_label", "ضریب کاهش مقاومت (Φ):", "Strength Reduction Factor (Φ):");
  both("db_label", "قطر میلگرد (db) (mm):", "Rebar Diameter (db) (mm):");
  both("L_label", "طول دهانه (L) (m):", "Span Length (L) (m):");
  both("wu_label", "بار گسترده یکنواخت (wu) (kN/m):", "Uniform Load (wu) (kN/m):");
  both("wD_label", "بار مرده (wD) (kN/m):", "Dead Load (wD) (kN/m):");
  both("wL_label", "بار زنده (wL) (kN/m):", "Live Load (wL) (kN/m):");
  both("load_method_label", "روش محاسبه wu:", "Method for wu:");
  // Item order must match LoadMethod: position 0 is the direct load, position 1 the dead and live
  // loads.
  both.list("load_method_combo", {"Wu مستقیم", "از wD و wL"}, {"Direct wu", "From wD and wL"});
  both("member_type_label", "نوع اعضا:", "Member Type:");
  // Position 0 is MemberType::spiral; swapping the items in either language would choose Φ for the
  // wrong member type.
  both.list("member_type_combo", {"دورپیچ", "سایر"}, {"Spiral", "Other"});
  both.list("table_headers", {"پارامتر", "فرمول", "محاسبه", "مقدار", "واحد"},
            {"Parameter", "Formula", "Calculation", "Value", "Unit"});
  // One name for each Row enumerator, in the same order: εy is the tenth here and eps_y has the
  // value 9.
  const QStringList names{"wu", "Mu", "β",   "As_req", "ρ",       "ρ_max",     "C",        "a",
                          "Mn", "εy", "εty", "εs",     "Phi_new", "n_decimal", "n_rounded"};
  both.list("param_names", names, names);
  // Goes out alone, since calculate stops at this limit, whereas the Φ warning below comes with a
  // full table.
  both("warning_rho_exceed", "هشدار: ρ >= ρ_max! تجدید نظر کنید.", "Warning: ρ >= ρ_max! Revise the section.");
  both("warning_phi_mismatch", "هشدار: Φ جدید با Φ ورودی متفاوت است! تجدید نظر کنید.",
       "Warning: New Φ differs from input Φ! Revise.");
}

}  // namespace

const TextsTable& texts() { return texts_once<&add_texts>(); }

}  // namespace corvalen::BeamAsReq
