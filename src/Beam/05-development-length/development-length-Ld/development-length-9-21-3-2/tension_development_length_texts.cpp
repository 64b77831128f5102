/*
 * Supplies the Persian and English wording for the tension development length: window title, input
 * labels, factor lists, result row names and the minimum-length message. The table is filled by
 * add_texts and reached through texts(), which the window passes to its calculator. Some lists are
 * more than wording, because the calculation reads a factor out of the chosen item or goes by its
 * position.
 */
#include "Beam/anchorage_texts.h"
#include "Beam/05-development-length/development-length-Ld/development-length-9-21-3-2/tension_development_length.h"

namespace corvalen::DevelopmentLength_9_21_3_2 {

namespace {

// The order must follow the Row enum, since each row picks its name by index: Ktr is row 5 and
// finds the sixth entry.
QStringList param_names() {
  return {"ψt", "ψe", "ψs", "ψg", "sqrt_fc", "Ktr", "Atr", "Cb", "ratio", "Ld"};
}

void add_texts(const TextPairs& both) {
  anchorage::add_shared_texts(both);
  both("window_title", "محاسبه طول مهار", "Development Length Calculation");
  both("psi_t_label", "ψt:", "ψt:");
  both("psi_e_label", "ψe:", "ψe:");
  both("psi_s_label", "ψs:", "ψs:");
  both("psi_g_label", "ψg:", "ψg:");
  both("ktr_option_label", "گزینه Ktr:", "Ktr Option:");
  both("ds_label", "ds (قطر خاموت mm):", "ds (Stirrup Diameter mm):");
  both("n_s_label", "n_s (تعداد خاموتهای مشارکتکننده):", "n_s (Number of Participating Stirrups):");
  both("S_label", "S (فاصله خاموتها mm):", "S (Stirrup Spacing mm):");
  both("n_label", "n (تعداد میلگردهای طولی):", "n (Number of Longitudinal Bars):");
  both("db_space_label", "db_space (فاصله مرکز تا مرکز میلگردها mm):", "db_space (Center-to-Center Bar Spacing mm):");
  both("db_cover_label", "db_cover (فاصله مرکز میلگرد تا نزدیکترین رویه بتن mm):",
       "db_cover (Center Bar to Nearest Concrete Surface mm):");
  // The factor is taken from the text after the last colon, so the first item yields 1.3; keep the
  // number last and equal in both languages.
  both.list("psi_t_combo", {"میلگردهای افقی با حداقل ۳۰۰ mm بتن تازه زیر: ۱.۳", "سایر میلگردها: ۱.۰"},
            {"Horizontal bars with at least 300 mm fresh concrete below: 1.3", "Other bars: 1.0"});
  both.list("psi_e_combo",
            {"میلگردهای با اندود اپوکسی یا دوگانه با پوشش بتن <۳db یا فاصله آزاد <۶db: ۱.۵",
             "میلگردهای با اندود اپوکسی یا دوگانه در سایر حالات: ۱.۲", "میلگردهای بدون اندود یا با اندود روی: ۱.۰"},
            {"Epoxy-coated or dual-coated bars with cover <3db or clear spacing <6db: 1.5",
             "Epoxy-coated or dual-coated bars in other cases: 1.2", "Uncoated or zinc-coated bars: 1.0"});
  both.list("psi_s_combo", {"میلگردها و سیمها با قطر ≥۲۰ mm: ۱.۰", "میلگردها و سیمها با قطر <۲۰ mm: ۰.۸"},
            {"Bars and wires with diameter >=20 mm: 1.0", "Bars and wires with diameter <20 mm: 0.8"});
  both.list("psi_g_combo", {"فولاد S340, S400, S350, S420: ۱.۰", "فولاد S500, S520: ۱.۱۵"},
            {"Steel S340, S400, S350, S420: 1.0", "Steel S500, S520: 1.15"});
  // Chosen by index, not by text: 0 is Ktr = 0 and 1 is the formula, so the order is fixed.
  both.list("ktr_option_combo", {"محافظهکاری (Ktr=۰)", "محاسبه با فرمول"},
            {"Conservative (Ktr=0)", "Calculate with Formula"});
  both.list("param_names", param_names(), param_names());
  both("min_ld", "Ld باید حداقل ۳۰۰ mm باشد.", "Ld must be at least 300 mm.");
}

}  // namespace

const TextsTable& texts() { return texts_once<&add_texts>(); }

}  // namespace corvalen::DevelopmentLength_9_21_3_2
