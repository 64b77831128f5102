#include "Beam/02-Mn-Simple/TShape/tshape_texts.h"

#include "base/texts_literals.h"
#include "base/texts_parts.h"

namespace corvalen::tshape {

using namespace texts_literals;

TextsTable::Map flange_texts(Language language) {
  if (language == Language::fa)
    return {
        {"bw_label", u("عرض جان (bw) (mm):")},
        {"Sw_label", u("فاصله بین تیرها (Sw) (mm):")},
        {"Ln_label", u("طول آزاد تیر (Ln) (mm):")},
        {"hf_label", u("ضخامت دال (hf) (mm):")},
        {"beam_type_label", u("نوع تیر:")},
        {"beam_type_combo", ul({"کناری", "وسطی"})},
        {"table_headers", ul({"پارامتر", "فرمول", "محاسبه", "مقدار", "واحد", "بند"})},
    };
  return {
      {"bw_label", u("Stem Width (bw) (mm):")},
      {"Sw_label", u("Spacing Between Beams (Sw) (mm):")},
      {"Ln_label", u("Clear Span (Ln) (mm):")},
      {"hf_label", u("Slab Thickness (hf) (mm):")},
      {"beam_type_label", u("Beam Type:")},
      {"beam_type_combo", ul({"Edge", "Interior"})},
      {"table_headers", ul({"Parameter", "Formula", "Calculation", "Value", "Unit", "Clause"})},
  };
}

TextsTable::Map section_design_texts(Language language) {
  if (language == Language::fa)
    return {
        {"bw_manual_label", u("عرض جان (bw) (mm):")},
        {"be_label", u("عرض موثر (be) (mm):")},
        {"d_label", u("عمق مقطع (d) (mm):")},
        {"fy_label", u("تنش تسلیم فولاد (fy) (MPa):")},
        {"fc_label", u("مقاومت فشاری بتن (fc) (MPa):")},
        {"Es_label", u("مدول الاستیسیته فولاد (Es) (MPa):")},
        {"db_label", u("قطر آرماتور (db) (mm):")},
        {"calculation_mode_label", u("روش محاسبه عرض موثر:")},
        {"calculation_mode_combo", ul({"اتوماتیک", "دستی"})},
        {"spiral_mode_label", u("نوع عضو:")},
        {"spiral_mode_combo", ul({"دورپیچ", "سایر"})},
        {"input", u("ورودی")},
        {"status", u("وضعیت")},
        {"rectangular_behavior", u("مقطع عملکرد شبیه به تیر بتنی دارد.")},
        {"under_reinforced", u("کم فولاد")},
        {"over_reinforced", u("پر فولاد")},
        {"tension_controlled", u("کشش کنترل")},
        {"compression_controlled", u("فشار کنترل")},
        {"transition", u("انتقالی")},
        {"error_invalid_input", u("ورودیها باید اعداد مثبت باشند!")},
    };
  return {
      {"bw_manual_label", u("Stem Width (bw) (mm):")},
      {"be_label", u("Effective Width (be) (mm):")},
      {"d_label", u("Effective Depth (d) (mm):")},
      {"fy_label", u("Yield Strength (fy) (MPa):")},
      {"fc_label", u("Concrete Strength (fc) (MPa):")},
      {"Es_label", u("Steel Modulus (Es) (MPa):")},
      {"db_label", u("Rebar Diameter (db) (mm):")},
      {"calculation_mode_label", u("Effective Width Calculation Method:")},
      {"calculation_mode_combo", ul({"Automatic", "Manual"})},
      {"spiral_mode_label", u("Member Type:")},
      {"spiral_mode_combo", ul({"Spiral", "Other"})},
      {"input", u("Input")},
      {"status", u("Status")},
      {"rectangular_behavior", u("Section behaves like a rectangular beam.")},
      {"under_reinforced", u("Under-reinforced")},
      {"over_reinforced", u("Over-reinforced")},
      {"tension_controlled", u("Tension controlled")},
      {"compression_controlled", u("Compression controlled")},
      {"transition", u("Transition")},
      {"error_invalid_input", u("Inputs must be positive numbers!")},
  };
}

TextsTable section_design_table(TextsTable::Map (*own_texts)(Language)) {
  auto in = [&](Language language) {
    return joined_texts({flange_texts(language), section_design_texts(language), own_texts(language)});
  };
  return TextsTable(in(Language::fa), in(Language::en));
}

}  // namespace corvalen::tshape
