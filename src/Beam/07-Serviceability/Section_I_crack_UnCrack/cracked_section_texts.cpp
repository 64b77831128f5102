/*
 * Holds the Persian and English wording of the cracked-section window, its messages, its table and
 * its drawing dialog. One function adds each key with the Persian text first and the English
 * second, and the accessor hands out the resulting table. The calculation and the window look
 * texts up by key, so a key renamed here must be renamed there too.
 */
#include "Beam/07-Serviceability/Section_I_crack_UnCrack/cracked_section.h"
#include "base/text_pairs.h"

namespace corvalen::SectionICrackUnCrack {

namespace {

void add_texts(const TextPairs& both) {
  both("window_title", "محاسبه ممان ترک خورده و نخورده مقطع مستطیلی",
       "Calculate Cracked and Uncracked Moment of Rectangular Section");
  both("section_button", "نمایش مقطع", "Show Section");
  both.list("table_headers", {"پارامتر", "فرمول", "محاسبه", "مقدار", "واحد"},
            {"Parameter", "Formula", "Calculation", "Value", "Unit"});
  both("error_invalid_input", "ورودی نامعتبر, همه مقادیر باید مثبت باشند",
       "Invalid input, all values must be positive");
  both("error_calculation", "خطا در محاسبه: {}", "Calculation error: {}");
  both("error_title", "خطا", "Error");
  both("export_title", "ذخیره فایل اکسل", "Save Excel File");
  both("section_title", "نمای مقطع", "Section View");
  // One list serves both languages because the entries are symbols. Its order must follow the Row
  // enum, whose values index it.
  const QStringList names{"Ec", "fr", "n", "As", "As'", "I_g", "I_tr", "Mcr", "ρ", "ρ'", "c", "I_cr"};
  both.list("param_names", names, names);
  // The part before "_label" must equal the input's key, since the calculation joins the two when
  // it names a field that holds no number.
  both("b_label", "عرض مقطع (b) (mm):", "Section width (b) (mm):");
  both("h_label", "ارتفاع مقطع (h) (mm):", "Section height (h) (mm):");
  both("d_label", "عمق موثر کششی (d) (mm):", "Effective tensile depth (d) (mm):");
  both("d_prime_label", "عمق موثر فشاری (d') (mm):", "Effective compression depth (d') (mm):");
  both("n_t_label", "تعداد آرماتور کششی (n_t):", "Number of tensile rebars (n_t):");
  both("ds_label", "قطر آرماتور کششی (ds) (mm):", "Tensile rebar diameter (ds) (mm):");
  both("n_prime_label", "تعداد آرماتور فشاری (n'):", "Number of compression rebars (n'):");
  both("ds_prime_label", "قطر آرماتور فشاری (ds') (mm):", "Compression rebar diameter (ds') (mm):");
  both("fc_label", "تنش فشاری بتن (fc) (MPa):", "Concrete compressive strength (fc) (MPa):");
  both("fy_label", "تنش تسلیم فولاد (fy) (MPa):", "Steel yield strength (fy) (MPa):");
  both("Es_label", "مدول الاستیسیته فولاد (Es) (MPa):", "Steel modulus of elasticity (Es) (MPa):");
  // The cover is used by the drawing only; the calculation has no such input.
  both("cover_label", "کاور (mm):", "Cover (mm):");
}

}  // namespace

const TextsTable& texts() { return texts_once<&add_texts>(); }

}  // namespace corvalen::SectionICrackUnCrack
