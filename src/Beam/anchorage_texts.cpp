/*
 * Supplies the table headers and the bar and concrete labels in both languages, plus a helper that
 * words a calculation error around a given description.
 */
#include "Beam/anchorage_texts.h"

#include "frame/frame_texts.h"

namespace corvalen::anchorage {

void add_shared_texts(const TextPairs& both) {
  // The seven headers stand in column order, so both languages must list them alike.
  both.list("table_headers", {"پارامتر", "فرمول", "محاسبه", "مقدار", "واحد", "ارجاع", "پیام"},
            {"Parameter", "Formula", "Calculation", "Value", "Unit", "Reference", "Message"});
  both("fy_label", "fy (مقاومت تسلیم آرماتور MPa):", "fy (Rebar Yield Strength MPa):");
  both("db_label", "db (قطر میلگرد mm):", "db (Rebar Diameter mm):");
  both("fc_label", "fc (مقاومت فشاری بتن MPa):", "fc (Concrete Compressive Strength MPa):");
}

QString calculation_error(Language language, const QString& description) {
  return fill_placeholder(frame_texts().text(language, "error_calculation"), description);
}

}  // namespace corvalen::anchorage
