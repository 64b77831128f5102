/*
 * Adds the shared labels in Persian and English through the caller's writer.
 */
#include "Pre-StressConcrete/member_size_texts.h"

namespace corvalen::prestressed {

void add_member_size_texts(const TextPairs& both) {
  both("tab_inputs", "ورودی\u200cها", "Inputs");
  both("H_humidity_label", "درصد رطوبت نسبی (H) (%):", "Relative Humidity (H) (%):");
  both("b_width_label", "عرض مقطع (b) (mm):", "Section Width (b) (mm):");
  both("h_height_label", "ارتفاع مقطع (h) (mm):", "Section Height (h) (mm):");
  both("calculate_button", "محاسبه", "Calculate");
  both("export_button", "خروجی اکسل", "Export to Excel");
  both("results_label", "نتایج:", "Results:");
  both("language_label", "زبان:", "Language:");
  // Index 0 is Persian in the Persian list and English in the English one, so a choice has to be
  // read from the item's text.
  both.list("language_combo", {"فارسی", "English"}, {"English", "فارسی"});
}

}  // namespace corvalen::prestressed
