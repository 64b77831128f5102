#include "cracked_section.h"

namespace corvalen::SectionICrackUnCrack {

const TextsTable& texts() {
  static const QStringList params{"Ec", "fr", "n", "As", "As'", "I_g", "I_tr", "Mcr", "ρ", "ρ'", "c", "I_cr"};
  static const TextsTable table(
      {
          {"window_title", QString("محاسبه ممان ترک خورده و نخورده مقطع مستطیلی")},
          {"calculate_button", QString("محاسبه")},
          {"export_button", QString("خروجی اکسل")},
          {"section_button", QString("نمایش مقطع")},
          {"results_label", QString("نتایج:")},
          {"table_headers", QStringList{"پارامتر", "فرمول", "محاسبه", "مقدار", "واحد"}},
          {"error_invalid_input", QString("ورودی نامعتبر, همه مقادیر باید مثبت باشند")},
          {"error_calculation", QString("خطا در محاسبه: {}")},
          {"error_title", QString("خطا")},
          {"export_title", QString("ذخیره فایل اکسل")},
          {"section_title", QString("نمای مقطع")},
          {"param_names", params},
          {"b_label", QString("عرض مقطع (b) (mm):")},
          {"h_label", QString("ارتفاع مقطع (h) (mm):")},
          {"d_label", QString("عمق موثر کششی (d) (mm):")},
          {"d_prime_label", QString("عمق موثر فشاری (d') (mm):")},
          {"n_t_label", QString("تعداد آرماتور کششی (n_t):")},
          {"ds_label", QString("قطر آرماتور کششی (ds) (mm):")},
          {"n_prime_label", QString("تعداد آرماتور فشاری (n'):")},
          {"ds_prime_label", QString("قطر آرماتور فشاری (ds') (mm):")},
          {"fc_label", QString("تنش فشاری بتن (fc) (MPa):")},
          {"fy_label", QString("تنش تسلیم فولاد (fy) (MPa):")},
          {"Es_label", QString("مدول الاستیسیته فولاد (Es) (MPa):")},
          {"cover_label", QString("کاور (mm):")},
      },
      {
          {"window_title", QString("Calculate Cracked and Uncracked Moment of Rectangular Section")},
          {"calculate_button", QString("Calculate")},
          {"export_button", QString("Export to Excel")},
          {"section_button", QString("Show Section")},
          {"results_label", QString("Results:")},
          {"table_headers", QStringList{"Parameter", "Formula", "Calculation", "Value", "Unit"}},
          {"error_invalid_input", QString("Invalid input, all values must be positive")},
          {"error_calculation", QString("Calculation error: {}")},
          {"error_title", QString("Error")},
          {"export_title", QString("Save Excel File")},
          {"section_title", QString("Section View")},
          {"param_names", params},
          {"b_label", QString("Section width (b) (mm):")},
          {"h_label", QString("Section height (h) (mm):")},
          {"d_label", QString("Effective tensile depth (d) (mm):")},
          {"d_prime_label", QString("Effective compression depth (d') (mm):")},
          {"n_t_label", QString("Number of tensile rebars (n_t):")},
          {"ds_label", QString("Tensile rebar diameter (ds) (mm):")},
          {"n_prime_label", QString("Number of compression rebars (n'):")},
          {"ds_prime_label", QString("Compression rebar diameter (ds') (mm):")},
          {"fc_label", QString("Concrete compressive strength (fc) (MPa):")},
          {"fy_label", QString("Steel yield strength (fy) (MPa):")},
          {"Es_label", QString("Steel modulus of elasticity (Es) (MPa):")},
          {"cover_label", QString("Cover (mm):")},
      });
  return table;
}

}  // namespace corvalen::SectionICrackUnCrack
