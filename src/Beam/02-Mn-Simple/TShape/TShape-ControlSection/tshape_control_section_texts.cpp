#include "Beam/02-Mn-Simple/TShape/TShape-ControlSection/tshape_control_section.h"
#include "frame/texts_literals.h"

namespace corvalen::TShapeControlSection {

using namespace texts_literals;

const TextsTable& texts() {
  static const TextsTable table(
      {
          {"window_title", u("محاسبه عرض موثر مقطع T شکل")},
          {"tab_inputs", u("ورودیها")},
          {"bw_label", u("عرض جان (bw) (mm):")},
          {"Sw_label", u("فاصله بین تیرها (Sw) (mm):")},
          {"Ln_label", u("طول آزاد تیر (Ln) (mm):")},
          {"hf_label", u("ضخامت دال (hf) (mm):")},
          {"beam_type_label", u("نوع تیر:")},
          {"beam_type_combo", ul({"کناری", "وسطی"})},
          {"calculate_button", u("محاسبه")},
          {"export_button", u("خروجی اکسل")},
          {"results_label", u("نتایج:")},
          {"table_headers", ul({"پارامتر", "فرمول", "محاسبه", "مقدار", "واحد", "بند"})},
          {"param_names", ul({"bw", "Sw", "Ln", "hf", "be"})},
          {"error_calculation", u("خطا در محاسبات: {}")},
          {"language_label", u("زبان:")},
          {"language_combo", ul({"فارسی", "English"})},
          {"image_not_found", u("تصویر یافت نشد یا خطا در بارگذاری تصویر.")},
      },
      {
          {"window_title", u("Effective Width Calculation for T-Section")},
          {"tab_inputs", u("Inputs")},
          {"bw_label", u("Stem Width (bw) (mm):")},
          {"Sw_label", u("Spacing Between Beams (Sw) (mm):")},
          {"Ln_label", u("Clear Span (Ln) (mm):")},
          {"hf_label", u("Slab Thickness (hf) (mm):")},
          {"beam_type_label", u("Beam Type:")},
          {"beam_type_combo", ul({"Edge", "Interior"})},
          {"calculate_button", u("Calculate")},
          {"export_button", u("Export to Excel")},
          {"results_label", u("Results:")},
          {"table_headers", ul({"Parameter", "Formula", "Calculation", "Value", "Unit", "Clause"})},
          {"param_names", ul({"bw", "Sw", "Ln", "hf", "be"})},
          {"error_calculation", u("Calculation Error: {}")},
          {"language_label", u("Language:")},
          {"language_combo", ul({"فارسی", "English"})},
          {"image_not_found", u("Image not found or error loading image.")},
      });
  return table;
}

}  // namespace corvalen::TShapeControlSection
