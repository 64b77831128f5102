/*
 * Holds the Persian and English texts of the dialogs in one table, built on the first call and
 * kept for the rest of the program, so the returned reference stays valid.
 */
#include "Column/02-P-M/interaction/dialog_texts.h"

#include "base/text_pairs.h"
#include "base/texts_literals.h"

namespace corvalen::interaction {

using texts_literals::ul;

const TextsTable& dialog_texts() {
  static const TextsTable table = texts_of([](const TextPairs& both) {
    both("plot_title", "نمودار P-M", "P-M Diagram");
    both("point_labels_check", "برچسب\u200cهای نقاط", "Point Labels");
    both("line_e_labels_check", "برچسب\u200cهای e خطوط", "Line e Labels");
    both("user_e_label_check", "برچسب e کاربر", "User e Label");
    both("toggle_lines_button", "نمایش/پنهان کردن خطوط", "Toggle Lines");
    both("save_plot_button", "ذخیره نمودار", "Save Plot");
    both("save_plot_title", "Save Plot", "Save Plot");
    both("save_plot_filter", "PNG Files (*.png)", "PNG Files (*.png)");
    both("details_title", "جزئیات محاسبات", "Calculation Details");
    // The lists pair by position, eight headers each, so a column added to one needs its partner
    // at the same place in the other.
    both.list("details_headers",
              ul({"نقطه", "C (mm)", "a (mm)", "β", "Cs (kN)", "Pn (kN)", "Mn (kN.m)", "یادداشت\u200cها"}),
              ul({"Point", "C (mm)", "a (mm)", "β", "Cs (kN)", "Pn (kN)", "Mn (kN.m)", "Notes"}));
    both("export_button", "خروجی اکسل", "Export to Excel");
    both("save_excel_title", "Save Excel File", "Save Excel File");
    both("save_excel_filter", "Excel Files (*.xlsx)", "Excel Files (*.xlsx)");
    both("section_title", "نمای مقطع", "Section View");
    both("fullscreen_button", "تمام صفحه", "Fullscreen");
    both("error_title", "خطا", "Error");
    // The reason for the failure replaces {}, so both texts need it.
    both("save_failed", "خطا در ذخیره فایل: {}", "Could not save file: {}");
  });
  return table;
}

}  // namespace corvalen::interaction
