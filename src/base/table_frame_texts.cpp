/*
 * Fills the Persian and English maps with wording and column headers that several calculators
 * share, each call writing one key to both.
 */
#include "base/table_frame_texts.h"

namespace corvalen {

void add_table_frame_texts(const TextPairs& both) {
  both("language_label", "زبان:", "Language:");
  // Each list starts with its own language, so index 0 is Persian in one and English in the other;
  // an index alone does not identify a language.
  both.list("language_combo_items", {"فارسی", "English"}, {"English", "فارسی"});
  both("calculate_button", "محاسبه", "Calculate");
  both("export_button", "خروجی اکسل", "Export to Excel");
  both("error_calculation", "خطا در محاسبات: {}", "Calculation Error: {}");
  both("error_invalid_input", "ورودی\u200cها باید اعداد مثبت باشند!", "Inputs must be positive numbers!");
  both("view_failed", "خطا در باز کردن نما: {}", "Could not open view: {}");
  both("export_title", "ذخیره فایل اکسل", "Save Excel File");
  // The confirmation of a written workbook (its box is titled "موفقیت" / "Success").
  both("success_save", "فایل با موفقیت ذخیره شد", "File saved successfully");
}

void add_six_column_headers(const TextPairs& both, const char* key) {
  // Both lists keep one order, so a column index means the same column in either language.
  both.list(key, {"پارامتر", "فرمول", "محاسبه", "مقدار", "واحد", "پیام"},
            {"Parameter", "Formula", "Calculation", "Value", "Unit", "Message"});
}

}  // namespace corvalen
