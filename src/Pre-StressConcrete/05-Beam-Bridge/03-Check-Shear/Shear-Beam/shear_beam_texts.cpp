/*
 * Builds the window's two text maps once, Persian and English, and hands out one shared table.
 * Each call of the pair helper files a text under the same key in both languages, which keeps the
 * two maps in step. The field labels and table headers have their own functions because other code
 * composes their keys from input and column names; the remaining keys are looked up literally.
 */
#include "Pre-StressConcrete/05-Beam-Bridge/03-Check-Shear/Shear-Beam/shear_beam.h"
#include "base/text_pairs.h"

namespace corvalen::ShearBeam {

namespace {

// Each key is an input's key followed by "_label", which is how the window finds the text for a
// field: the input "bw" reads "bw_label". Renaming an input means renaming its label here as well.
void add_field_labels(const TextPairs& both) {
  both("bw_label", "عرض جان (bw) [mm]:", "Web Width (bw) [mm]:");
  both("h_label", "ارتفاع مقطع (h) [mm]:", "Section Height (h) [mm]:");
  both("A_label", "سطح مقطع (A) [mm²]:", "Area (A) [mm²]:");
  both("I_label", "ممان اینرسی (I) [mm⁴]:", "Inertia (I) [mm⁴]:");
  both("yt_label", "فاصله تار بالا (yt) [mm]:", "Top Fiber Dist (yt) [mm]:");
  both("yb_label", "فاصله تار پایین (yb) [mm]:", "Bot Fiber Dist (yb) [mm]:");
  both("Zt_label", "اساس مقطع بالا (Zt) [mm³]:", "Top Modulus (Zt) [mm³]:");
  both("Zb_label", "اساس مقطع پایین (Zb) [mm³]:", "Bot Modulus (Zb) [mm³]:");
  both("d_label", "عمق مؤثر (d) [mm]:", "Effective Depth (d) [mm]:");
  both("fc_label", "مقاومت بتن (f'c) [MPa]:", "Concrete Strength (f'c) [MPa]:");
  both("Fpu_label", "مقاومت نهایی استرند (Fpu) [MPa]:", "Strand Strength (Fpu) [MPa]:");
  both("fy_label", "تنش تسلیم خاموت (fy) [MPa]:", "Yield Strength (fy) [MPa]:");
  both("Es_label", "مدول الاستیسیته فولاد (Es) [MPa]:", "Steel Modulus (Es) [MPa]:");
  both("As_label", "سطح مقطع میلگرد معمولی (As) [mm²]:", "Rebar Area (As) [mm²]:");
  both("Wg_label", "بار مرده (Wg) [kN/m]:", "Dead Load (Wg) [kN/m]:");
  both("wL_label", "بار زنده (wL) [kN/m]:", "Live Load (wL) [kN/m]:");
  both("wSD_label", "بار دائمی (wSD) [kN/m]:", "Superimp. Dead (wSD) [kN/m]:");
  both("Ln_label", "طول دهانه (Ln) [m]:", "Span Length (Ln) [m]:");
  // The escape is a zero-width non-joiner: it stops two Persian letters from joining without
  // putting a visible space between them.
  both("F_label", "نیروی پیش\u200cتنیدگی (Fx) [kN]:", "Prestress Force (Fx) [kN]:");
  both("L1_label", "طول شکست (L1) [m]:", "Harping Length (L1) [m]:");
  both("e0_label", "خروج از مرکزیت ابتدا (e0) [mm]:", "Ecc. at End (e0) [mm]:");
  both("e_mid_label", "خروج از مرکزیت وسط (e_mid) [mm]:", "Ecc. at Mid (e_mid) [mm]:");
  both("Aps_label", "مساحت استرند (Aps) [mm²]:", "Strand Area (Aps) [mm²]:");
  both("fp0_label", "تنش fp0 [MPa]:", "Stress fp0 [MPa]:");
  both("k_label", "ضریب k:", "Factor k:");
  both("beta_in_label", "ضریب بتا (Input β):", "Factor β (Input):");
  both("Phi_c_label", "ضریب کاهش (Phi_c):", "Phi_c:");
  both("bf_label", "عرض بال (bf) [mm]:", "Flange Width (bf) [mm]:");
  both("Ep_label", "مدول استرند (Ep) [MPa]:", "Strand Modulus (Ep) [MPa]:");
}

void add_table_headers(const TextPairs& both) {
  // Each key is "tbl_" followed by the name key_name() gives the column, so an entry must change
  // together with that name. The ACI column ex and the AASHTO column e_x are separate quantities
  // that carry the same heading.
  const std::pair<const char*, const char*> headers[] = {
      {"tbl_X", "X (m)"},           {"tbl_Vd", "Vd (kN)"},         {"tbl_Vu", "Vu (kN)"},
      {"tbl_Mu", "Mu (kN.m)"},      {"tbl_dp", "dp (mm)"},         {"tbl_sin_alpha", "sin(α)"},
      {"tbl_Vp", "Vp (kN)"},        {"tbl_Fx", "Fx (kN)"},         {"tbl_Vi", "Vi (kN)"},
      {"tbl_Md", "Md (kN.m)"},      {"tbl_Mmax", "Mmax (kN.m)"},   {"tbl_dp_All", "dp_All (mm)"},
      {"tbl_ex", "e(x) (mm)"},      {"tbl_Mcre", "Mcre (kN.m)"},   {"tbl_Vci", "Vci (kN)"},
      {"tbl_fpc", "fpc (MPa)"},     {"tbl_Vcw", "Vcw (kN)"},       {"tbl_Vc", "Vc (kN)"},
      {"tbl_PhiVc", "ΦVc (kN)"},    {"tbl_Vs_req", "Vs_req (kN)"}, {"tbl_e_x", "e(x) (mm)"},
      {"tbl_a", "a (mm)"},          {"tbl_dv", "dv (mm)"},         {"tbl_eps_s", "ε_s"},
      {"tbl_Beta", "Beta"},         {"tbl_Theta", "Theta (deg)"},  {"tbl_Vc_Vp", "Vc+Vp (kN)"},
      {"tbl_Vu_Phi", "Vu/φ (kN)"},  {"tbl_Av_s", "Av/s (mm²/mm)"},
  };
  // One text serves both languages, so the column headings do not change when the language is
  // switched.
  for (const auto& [key, text] : headers) both(key, text, text);
}

TextsTable build() {
  TextsTable::Map fa, en;
  // Writes into the two maps above, so it must not be used once they have been moved into the
  // table at the end.
  const TextPairs both{fa, en};
  both("window_title", "تحلیل برش تیر پیش\u200cتنیده (ACI & AASHTO)", "Prestressed Shear Analysis (ACI & AASHTO)");
  both("tab_inputs", "ورودی\u200cها و مشخصات", "Inputs & Specifications");
  both("tab_analysis", "جدول محاسبات (Analysis Table)", "Analysis Table");
  both("group_general", "تنظیمات عمومی", "General Settings");
  both("group_geom", "هندسه و مقطع", "Geometry & Section");
  both("group_mat", "مصالح", "Materials");
  both("group_load", "بارگذاری", "Loads");
  both("group_stress", "پیش\u200cتنیدگی", "Pre-stressing");
  both("group_aashto", "تنظیمات خاص AASHTO", "AASHTO Specifics");
  both("method_label", "روش تحلیل:", "Method:");
  // Position carries meaning: the window treats item 1 as AASHTO LRFD and any other index as ACI
  // 318, so both lists must keep this order.
  both.list("methods", {"ACI 318", "AASHTO LRFD"}, {"ACI 318", "AASHTO LRFD"});
  both("calculate_button", "انجام محاسبات", "Calculate");
  both("show_charts_button", "نمایش نمودارها", "Show Charts");
  both("export_button", "خروجی اکسل", "Export to Excel");
  both("success_save", "فایل با موفقیت ذخیره شد.", "File saved successfully.");
  both("language_label", "زبان / Language:", "Language:");
  // Each language is named in its own script in both lists. The window compares the chosen item
  // with the Persian name to pick the language, so that spelling must match the one in
  // change_language().
  both.list("language_combo", {"فارسی", "English"}, {"فارسی", "English"});
  both("note_d_condition", "نکته: برای مقادیر X < d، برخی ستون\u200cها محاسبه نمی\u200cشوند.",
       "Note: For X < d, some columns are not calculated.");
  // Stands in the table and in the exported sheet wherever a row holds no value.
  both("not_checked", "بررسی نشده", "not checked");
  both("error_invalid_input", "لطفاً تمام ورودی\u200cها را با اعداد معتبر پر کنید.",
       "Please fill all inputs with valid numbers.");
  // The braces mark the place for the error's own message and must stay in both texts.
  both("error_calculation", "خطایی رخ داد: {}", "An error occurred: {}");
  both("export_title", "Save Excel", "Save Excel");
  add_field_labels(both);
  add_table_headers(both);

  both("charts_window_title", "نمودارهای تحلیل (Analysis Charts)", "Analysis Charts");
  both("chart_no_data", "داده\u200cای برای ناحیه X >= d وجود ندارد.", "No data for X >= d region.");
  both("chart_shear_title", "نمودار نیروی برشی طراحی (Design Shear Forces)", "Design Shear Forces (Vu vs PhiVc)");
  both("chart_aci_title", "مؤلفه\u200cهای مقاومت ACI (ACI Components)", "مؤلفه\u200cهای مقاومت ACI (ACI Components)");
  both("chart_aashto_title", "مؤلفه\u200cهای مقاومت AASHTO (AASHTO Components)",
       "مؤلفه\u200cهای مقاومت AASHTO (AASHTO Components)");
  both("chart_moment_title", "نمودارهای لنگر خمشی (Moment Diagrams)", "Moment Diagrams");
  return TextsTable(std::move(fa), std::move(en));
}

}  // namespace

const TextsTable& texts() {
  // Initialised at the first call, and by the language's rules only once even if threads race;
  // references to it stay valid afterwards.
  static const TextsTable table = build();
  return table;
}

}  // namespace corvalen::ShearBeam
