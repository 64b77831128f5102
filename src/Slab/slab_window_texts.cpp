/*
 * Registers the Persian and English wording of the result controls under the keys by which windows
 * look them up.
 */
#include "Slab/slab_window_texts.h"

#include "base/texts_literals.h"

namespace corvalen::slab_texts {

void add_result_view_texts(const TextPairs& both) {
  using texts_literals::ul;
  both("calculate_button", "محاسبه", "Calculate");
  both("export_button", "خروجی اکسل", "Export to Excel");
  both("view_button", "نمایش دال", "View Slab");
  both("shear_button", "نمایش دیاگرام برش", "View Shear Diagram");
  both("results_label", "نتایج:", "Results:");
  // Both lists need the same column order, since one table serves either language.
  both.list("table_headers", ul({"پارامتر", "فرمول", "محاسبه", "مقدار", "واحد"}),
            ul({"Parameter", "Formula", "Calculation", "Value", "Unit"}));
}

}  // namespace corvalen::slab_texts
