/*
 * Holds the creep window's wording in Persian and English and serves it as one shared table. Each
 * text goes in through a writer that takes both languages at once, so a key is never added for one
 * language alone. The lists are read by position, so their order has to follow the table columns
 * and the Row enum.
 */
#include "Pre-StressConcrete/01-Creep/Creep-Col/creep_col.h"
#include "Pre-StressConcrete/member_size_texts.h"

namespace corvalen::CreepCol {

namespace {

TextsTable build() {
  TextsTable::Map fa, en;
  const TextPairs both{fa, en};
  prestressed::add_member_size_texts(both);
  both("window_title", "محاسبه ضریب خزش و کرنش بتن", "Concrete Creep & Strain Calculator");
  both("f_prime_c_label", "مقاومت فشاری بتن (f'c) (MPa):", "Concrete Strength (f'c) (MPa):");
  both("fc_stress_label", "تنش فشاری اعمالی (fc) (MPa):", "Applied Compressive Stress (fc) (MPa):");
  both("t_load_age_label", "سن بتن در زمان بارگذاری (t) (روز):", "Concrete Age at Loading (t) (days):");
  both("t_load_duration_label", "مدت زمان بارگذاری بلند مدت (t-ti) (روز):",
       "Long-term Load Duration (t-ti) (days):");
  both("L_length_label", "طول ستون (L) (mm):", "Column Length (L) (mm):");
  both.list("table_headers", {"پارامتر", "فرمول", "محاسبه", "مقدار", "واحد"},
            {"Parameter", "Formula", "Calculation", "Value", "Unit"});
  both("error_invalid_input", "ورودی\u200cها باید اعداد مثبت باشند!", "Inputs must be positive numbers!");
  both("error_calculation", "خطا در محاسبات: {}", "Calculation Error: {}");
  both("error_fc_gt_fpc", "تنش اعمالی (fc) نمی\u200cتواند بیشتر از مقاومت بتن (f'c) باشد!",
       "Applied stress (fc) cannot be greater than concrete strength (f'c)!");
  // Thirteen names per language in Row order: Ect_row is 0 and takes the first, creep_strain_row
  // is 12 and takes the last. A row inserted in the enum needs its name at the same place in both
  // lists, or the names after it shift.
  both.list("param_names",
            {"Ect (مدول الاستیسیته آنی)", "ε'c (کرنش نظیر f'c)", "εcf (کرنش آنی)", "V (حجم)", "A (سطح)", "V/A",
             "Kc (ضریب اصلاح)", "Kf (ضریب اصلاح)", "Φ (ضریب خزش)", "Ec_eff (مدول الاستیسیته موثر)",
             "ε'c_eff (کرنش نظیر f'c موثر)", "εcf_ti (کرنش کل بلند مدت)", "کرنش خزشی"},
            {"Ect (Instantaneous Modulus)", "ε'c (Strain at f'c)", "εcf (Instantaneous Strain)", "V (Volume)",
             "A (Surface Area)", "V/A", "Kc (Correction Factor)", "Kf (Correction Factor)", "Φ (Creep Coefficient)",
             "Ec_eff (Effective Modulus)", "ε'c_eff (Effective Strain at f'c)", "εcf_ti (Total Long-term Strain)",
             "Creep Strain"});
  return TextsTable(std::move(fa), std::move(en));
}

}  // namespace

const TextsTable& texts() {
  // Built on the first call and kept until the program ends, so callers may hold the reference.
  static const TextsTable table = build();
  return table;
}

}  // namespace corvalen::CreepCol
