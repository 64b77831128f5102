/*
 * Registers the texts shared by the column windows, passing each key to the given TextPairs with
 * the Persian text first and the English second.
 */
#include "Column/column_texts.h"

#include "base/texts_literals.h"

namespace corvalen::column_texts {

using texts_literals::ul;

void add_common_texts(const TextPairs& both) {
  both("tab_inputs", "ورودی\u200cها", "Inputs");
  both("calculate_button", "محاسبه", "Calculate");
  both("export_button", "خروجی اکسل", "Export to Excel");
  both("results_label", "نتایج:", "Results:");
  both("language_label", "زبان:", "Language:");
  // Both lists are the same, so each language is named in its own script whichever one is shown.
  both.list("language_combo", ul({"فارسی", "English"}), ul({"فارسی", "English"}));
  both("error_calculation", "خطا در محاسبات: {}", "Calculation Error: {}");
  both("fc_label", "fc (مقاومت فشاری بتن MPa):", "fc (Concrete Compressive Strength MPa):");
  both("fy_label", "fy (مقاومت تسلیم آرماتور MPa):", "fy (Rebar Yield Strength MPa):");
  both("b_label", "b (عرض مقطع mm):", "b (Section Width mm):");
  both("h_label", "h (ارتفاع مقطع mm):", "h (Section Height mm):");
  both("column_type_label", "نوع ستون:", "Column Type:");
  // Both lists name the tied column first, so an index means the same type in either language.
  both.list("column_type_combo", ul({"خاموت تنگ (Tied)", "دورپیچ (Spiral)"}), ul({"Tied", "Spiral"}));
}

}  // namespace corvalen::column_texts
