/*
 * Builds the calculator's bilingual text table, giving each key its Persian text first and its
 * English text second. Four functions each fill one group (window and tables, design fields,
 * development-length fields, statuses and errors), and texts() runs them once and hands out the
 * same table from then on. The window looks up its tabs, headers and view button by these keys, so
 * renaming a key here means renaming it there as well. Some entries are more than wording: the
 * order of list items and the numbers at their ends carry meaning for the calculation.
 */
#include "Fundation/01-Wall-Footings/WallFoothing/wall_footing.h"
#include "base/table_frame_texts.h"
#include "base/text_pairs.h"

namespace corvalen::WallFoothing {

namespace {

void add_window_texts(const TextPairs& both) {
  add_table_frame_texts(both);
  both("window_title", "طراحی پی دیواری", "Wall Footing Design");
  both("tab_design_inputs", "طراحی پی", "Footing Design");
  both("tab_ld_inputs", "طول مهاری (Ld)", "Development Length (Ld)");
  both("tab_design_results", "نتایج طراحی", "Design Results");
  both("tab_ld_results", "نتایج Ld", "Ld Results");
  both("view_button", "نمایش پی", "View Footing");
  add_six_column_headers(both, "design_table_headers");
  add_six_column_headers(both, "ld_table_headers");
  // These 22 names follow the order of DesignRow. Shear_Iteration is left out because that row
  // exists only after a strengthening.
  const QStringList design_params{"qe",          "p",         "b_req",       "b",      "qu",         "Mu",
                                  "Vu",          "beta_1",    "As",          "As_min", "As_max",     "As_final",
                                  "As_check",    "n_req",     "n_final",     "Spacing_req", "Spacing_final",
                                  "As_provided", "rho_provided", "phi_Vc",   "Shear_check", "Main_Reinf"};
  // The 12 names follow the order of LdRow, with Greek letters for the four factors.
  const QStringList ld_params{"ψt", "ψe", "ψs", "ψg", "sqrt_fc", "Ktr", "Atr", "Cb", "ratio", "Ld", "Ld_n", "Ld_check"};
  // Symbols read the same in both languages, so one list serves as both texts.
  both.list("design_params", design_params, design_params);
  both.list("ld_params", ld_params, ld_params);
  both("footing_view_title", "نمایش پی", "Footing View");
  both("save_image", "ذخیره تصویر", "Save Image");
}

// The units in these labels are the ones the design assumes, and they are mixed: a, d and db are
// in mm, te and S_f in m. Changing a unit here changes only what the user reads, not the
// conversion in the design.
void add_design_fields(const TextPairs& both) {
  both("a_label", "ضخامت دیوار (a) (mm)", "Wall Thickness (a) (mm)");
  both("D_L_label", "بار مرده (D_L) (kN/m)", "Dead Load (D_L) (kN/m)");
  both("L_L_label", "بار زنده (L_L) (kN/m)", "Live Load (L_L) (kN/m)");
  both("qa_label", "تنش مجاز خاک (qa) (kN/m²)", "Allowable Soil Pressure (qa) (kN/m²)");
  both("gamma_soil_label", "وزن مخصوص خاک (γ_soil) (kN/m³)", "Soil Unit Weight (γ_soil) (kN/m³)");
  both("fc_label", "مقاومت بتن (fc) (MPa)", "Concrete Strength (fc) (MPa)");
  both("fy_label", "تنش تسلیم فولاد (fy) (MPa)", "Steel Yield Strength (fy) (MPa)");
  both("gamma_c_label", "وزن مخصوص بتن (γ_c) (kN/m³)", "Concrete Unit Weight (γ_c) (kN/m³)");
  both("te_label", "ضخامت پی (te) (m)", "Footing Thickness (te) (m)");
  both("S_f_label", "ضخامت خاک روی پی (S_f) (m)", "Soil on Footing (S_f) (m)");
  both("d_label", "عمق موثر پی (d) (mm)", "Effective Depth (d) (mm)");
  both("db_label", "قطر میلگرد خمشی (db) (mm)", "Flexural Rebar Diameter (db) (mm)");
}

void add_ld_fields(const TextPairs& both) {
  both("psi_t_label", "ψt:", "ψt:");
  both("psi_e_label", "ψe:", "ψe:");
  both("psi_s_label", "ψs:", "ψs:");
  both("psi_g_label", "ψg:", "ψg:");
  // The factor is the number after the last colon, so "Other bars: 1.0" gives 1.0. Both languages
  // must list the same factors in the same order, and an item must keep its factor at the end. The
  // Persian items write that factor in Latin digits even where the description uses Persian ones.
  both.list("psi_t_combo", {"میلگردهای افقی با حداقل ۳۰۰ mm بتن تازه زیر: 1.3", "سایر میلگردها: 1.0"},
            {"Horizontal bars w/ >=300mm concrete below: 1.3", "Other bars: 1.0"});
  // The first item of each of the four factor lists carries the default held in Inputs: 1.3, 1.5,
  // 1.0 and 1.0.
  both.list("psi_e_combo",
            {"میلگردهای با اندود اپوکسی (پوشش <۳db یا فاصله <۶db): 1.5", "میلگردهای با اندود اپوکسی (سایر حالات): 1.2",
             "میلگردهای بدون اندود: 1.0"},
            {"Epoxy-coated (cover <3db or spacing <6db): 1.5", "Epoxy-coated (other cases): 1.2", "Uncoated bars: 1.0"});
  both.list("psi_s_combo", {"قطر میلگرد ≥ ۲۰ mm: 1.0", "قطر میلگرد < ۲۰ mm: 0.8"},
            {"Bar diameter >= 20 mm: 1.0", "Bar diameter < 20 mm: 0.8"});
  both.list("psi_g_combo", {"فولاد S340, S400, S350, S420: 1.0", "فولاد S500, S520: 1.15"},
            {"Steel S340, S400, S350, S420: 1.0", "Steel S500, S520: 1.15"});
  both("ktr_option_label", "گزینه Ktr:", "Ktr Option:");
  both.list("ktr_option_combo", {"محافظه\u200cکاری (Ktr=0)", "محاسبه با فرمول"},
            {"Conservative (Ktr=0)", "Calculate with Formula"});
  both("ds_label", "ds (قطر خاموت mm):", "ds (Stirrup Diameter mm):");
  both("n_s_label", "n_s (تعداد خاموت\u200cهای مشارکت\u200cکننده):", "n_s (Number of Participating Stirrups):");
  both("S_label", "S (فاصله خاموت\u200cها mm):", "S (Stirrup Spacing mm):");
  both("n_label", "n (تعداد میلگردهای طولی):", "n (Number of Longitudinal Bars):");
  both("db_cover_label", "db_cover (فاصله مرکز میلگرد تا نزدیک\u200cترین رویه بتن mm):",
       "db_cover (Center Bar to Nearest Concrete Surface mm):");
}

void add_statuses(const TextPairs& both) {
  // The three As texts match the three values of AsStatus. Falling below the minimum is no
  // failure, because the design then goes on with As_min.
  both("as_ok", "As مناسب است", "As is appropriate");
  both("as_not_ok_min", "As < As_min, استفاده از As_min", "As < As_min, using As_min");
  both("as_not_ok_max", "هشدار: As > As_max", "Warning: As > As_max");
  both("shear_ok", "برش کافی است", "Shear capacity is sufficient");
  // This text announces the attempt; the two shear_iter texts tell how it ended, matching
  // Strengthening::fail and Strengthening::success.
  both("shear_not_ok", "هشدار: Vu > ΦVc. تلاش برای تقویت...", "Warning: Vu > ΦVc. Attempting to strengthen...");
  both("shear_iter_fail", "As_max هم جوابگو نیست. ضخامت پی را افزایش دهید.",
       "As_max is also insufficient. Increase footing thickness.");
  both("shear_iter_success", "برش کافی است (تقویت شده)", "Shear capacity is sufficient (Strengthened)");
  both("ld_ok", "طول مهاری کافی است", "Development length is sufficient");
  both("ld_not_ok", "هشدار: Ld > Ld_n, طول مهاری موجود کافی نیست",
       "Warning: Ld > Ld_n, available length is insufficient");
  both("round_up_b", "رند شده به بالا", "Rounded up");
  both("conservative", "محافظه\u200cکاری", "Conservative");
  both("min_ld_applied", "حداقل Ld (300mm) اعمال شد", "Minimum Ld (300mm) applied");
  both("rounded_up_ld", "رند شده بر اساس Ld", "Rounded up based on Ld");
  // The leading space is part of the text, so it can follow another one directly.
  both("b_adjusted", " (b تنظیم شد)", " (b adjusted)");
  // Refusals and the closest spacing that still places less steel than needed.
  both("error_net_pressure", "تنش خالص مجاز خاک qe = {} kN/m² مثبت نیست؛ qa، S_f یا te را بازبینی کنید.",
       "Net allowable soil pressure qe = {} kN/m² is not positive: review qa, S_f or te.");
  // Applies when the spacing was raised to 25 mm: As_final = 5000 mm² with 10 mm bars asks for
  // 63.7 bars per metre, but 25 mm fits 40 of them, about 3142 mm². The 25 is typed into both
  // texts and has to follow kSpacingStep.
  both("spacing_steel_short", "حتی با فاصله 25 mm آرماتور کمتر از As_final است؛ قطر بزرگ\u200cتر انتخاب کنید.",
       "Even at 25 mm the bars give less than As_final: choose a larger diameter.");
}

}  // namespace

// The static local is built on the first call, and the reference stays valid until the program
// ends.
const TextsTable& texts() {
  static const TextsTable table = texts_of(add_window_texts, add_design_fields, add_ld_fields, add_statuses);
  return table;
}

}  // namespace corvalen::WallFoothing
