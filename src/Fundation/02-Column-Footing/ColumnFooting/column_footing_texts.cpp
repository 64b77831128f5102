/*
 * Supplies the calculator's wording in Persian and English. Three functions each add one group of
 * entries, a key followed by its Persian and then its English text, and texts() combines them into
 * one table. The window, the plan drawing and the dialog look their words up by these keys, so a
 * key renamed here has to be renamed where it is used. Entries given as lists are positional, and
 * both languages need the same length and order.
 */
#include "Fundation/02-Column-Footing/ColumnFooting/column_footing.h"
#include "base/table_frame_texts.h"
#include "base/text_pairs.h"

namespace corvalen::ColumnFooting {

namespace {

// The shared table-frame texts go in first, followed by this calculator's own titles, headers and
// drawing labels.
void add_window_texts(const TextPairs& both) {
  add_table_frame_texts(both);
  both("window_title", "محاسبه برش پانچ پی ستونی", "Column Footing Punching Shear Calculation");
  both("tab_design_inputs", "ورودی\u200cهای طراحی", "Design Inputs");
  both("tab_design_results", "نتایج محاسبات برشی", "Shear Calculation Results");
  both("view_button", "نمایش پی", "View Footing");
  // Six headers, matching the six column widths the window sets for this table.
  both.list("design_table_headers", {"پارامتر", "فرمول / منطق", "محاسبه", "مقدار", "واحد", "پیام"},
            {"Parameter", "Formula / Logic", "Calculation", "Value", "Unit", "Message"});
  // Follows the 47 values of Row in the same order, so a row added to one has to be added at the
  // same place in the other. The spellings differ in places: S_max_mm stands twice, for
  // S_max_mm_long and S_max_mm_short, and 1Way_Check_Long stands for one_way_check_long, since an
  // identifier cannot begin with a digit.
  const QStringList params{
      "section_service", "P_kn", "qe_kn_m2", "A_req_m2", "A_prov_m2", "Area_Check", "section_punch", "Pu_kn",
      "qu_kn_m2", "beta", "col_type_str", "alpha_s", "b0_m", "Vu_punch_kn", "lambda_s", "phi_Vc_punch_kn",
      "Ratio_punch", "Punch_Check", "section_1way_long", "Vu_1way_long", "phi_Vc_1way_long", "Ratio_1way_long",
      "1Way_Check_Long", "section_1way_short", "Vu_1way_short", "phi_Vc_1way_short", "Ratio_1way_short",
      "1Way_Check_Short", "section_flexure", "Mu_long", "d_long_mm", "As_req_long", "As_min_long", "As_final_long",
      "n_final_long", "S_final_long", "S_max_mm", "Reinf_Long", "Mu_short", "d_short_mm", "As_req_short",
      "As_min_short", "As_final_short", "n_final_short", "S_final_short", "S_max_mm", "Reinf_Short"};
  // The parameter names are symbols, so both languages get the same list.
  both.list("design_params", params, params);
  // The plan drawing's dialog and labels.
  both("footing_view_title", "نمای پی", "Footing View");
  both("close_button", "بستن", "Close");
  // Names the family counted over L, which the plan draws parallel to W; the plan appends the
  // count, as in "Longitudinal Bars: 8".
  both("long_bars", "آرماتورهای طولی", "Longitudinal Bars");
  both("short_bars", "آرماتورهای عرضی", "Transverse Bars");
}

// Each label key is the name the window gives the field, followed by _label. The unit in a label
// is the one the design expects: plan sizes and depths in m, bar diameters in mm.
void add_fields(const TextPairs& both) {
  both("qa_kn_m2_label", "تنش مجاز خاک (qa) (kN/m²)", "Allowable Soil Pressure (qa) (kN/m²)");
  both("Depth_foundation_m_label", "عمق استقرار پی (m)", "Foundation Depth (m)");
  both("gamma_s_kn_m3_label", "چگالی خاک (γs) (kN/m³)", "Soil Density (γs) (kN/m³)");
  // Width is measured along W and depth along L, so swapping the two changes the cantilevers of a
  // column that is not square.
  both("col_w_m_label", "عرض ستون (m)", "Column Width (m)");
  both("col_d_m_label", "عمق ستون (m)", "Column Depth (m)");
  both("footing_l_m_label", "طول پی (m)", "Footing Length (m)");
  both("footing_w_m_label", "عرض پی (m)", "Footing Width (m)");
  both("hf_m_label", "ضخامت کل پی (hf) (m)", "Total Footing Thickness (hf) (m)");
  both("d_m_label", "عمق موثر (d) (m)", "Effective Depth (d) (m)");
  both("D_L_kn_label", "بار مرده محوری (kN)", "Axial Dead Load (kN)");
  both("L_L_kn_label", "بار زنده محوری (kN)", "Axial Live Load (kN)");
  both("fc_p_label", "مقاومت بتن (fc') (MPa)", "Concrete Strength (fc') (MPa)");
  both("fy_label", "تنش تسلیم فولاد (fy) (MPa)", "Steel Yield Strength (fy) (MPa)");
  both("db_long_mm_label", "قطر آرماتور جهت طولی (mm)", "Bar Diameter (Long dir) (mm)");
  both("db_short_mm_label", "قطر آرماتور جهت عرضی (mm)", "Bar Diameter (Short dir) (mm)");
  both("col_type_label", "وضعیت ستون:", "Column Position:");
  // Same order as ColumnPosition: interior, edge, corner.
  both.list("col_type_combo", {"میانی (Interior)", "کناری (Edge)", "گوشه (Corner)"}, {"Interior", "Edge", "Corner"});
}

// Messages and section titles for the results table. The net pressure message has one {} for the
// value of qe, and both languages must keep it.
void add_statuses(const TextPairs& both) {
  both("check_ok", "کافی است", "OK");
  both("check_not_ok", "ناکافی است (نیاز به بازبینی)", "Not OK (Review required)");
  both("check_not_ok_area", "ناکافی است (A_prov < A_req)", "Insufficient (A_prov < A_req)");
  both("gamma_s_note", "فرض رایج برای خاک و بتن مدفون", "Common assumption for soil/concrete");
  both("col_type_interior", "میانی", "Interior");
  both("col_type_edge", "کناری", "Edge");
  both("col_type_corner", "گوشه", "Corner");
  both("as_min_applied", "As_min اعمال شد", "As_min applied");
  both("spacing_ok", "OK", "OK");
  both("spacing_not_ok", "S > S_max", "S > S_max");
  both("section_service", "کنترل ابعاد پی (بهره\u200cبرداری)", "Footing Dimension Check (Service)");
  both("section_punch", "برش پانچ (دوطرفه)", "Punching Shear (2-Way)");
  both("section_1way_long", "برش یک\u200cطرفه (در جهت طولی پی)", "One-Way Shear (Long Direction)");
  both("section_1way_short", "برش یک\u200cطرفه (در جهت عرضی پی)", "One-Way Shear (Short Direction)");
  both("section_flexure", "کنترل خمش و آرماتورگذاری", "Flexure & Reinforcement Check");
  // Refusals, and bars that do not fit at the closest spacing.
  both("error_net_pressure", "تنش خالص مجاز خاک qe = {} kN/m² مثبت نیست؛ qa یا عمق استقرار را بازبینی کنید.",
       "Net allowable soil pressure qe = {} kN/m² is not positive: review qa or the foundation depth.");
  both("spacing_too_close", "S < 25 mm: میلگردها جا نمی\u200cشوند، قطر بزرگ\u200cتر انتخاب کنید",
       "S < 25 mm: the bars do not fit, choose a larger diameter");
}

}  // namespace

const TextsTable& texts() {
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // reference.
  static const TextsTable table = texts_of(add_window_texts, add_fields, add_statuses);
  return table;
}

}  // namespace corvalen::ColumnFooting
