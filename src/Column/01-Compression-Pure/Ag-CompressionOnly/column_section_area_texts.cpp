/*
 * Builds the two-language table of labels, result names and the ratio error for the section area
 * calculator. The table is made on the first call to texts() and the same one is returned
 * afterwards. The shared axial column texts go in first, then this window's own.
 */
#include "Column/01-Compression-Pure/Ag-CompressionOnly/column_section_area.h"
#include "Column/01-Compression-Pure/axial_column_texts.h"
#include "base/text_pairs.h"

namespace corvalen::AgCompressionOnly {

const TextsTable& texts() {
  static const TextsTable table = texts_of([](const TextPairs& both) {
    axial_column::add_shared_texts(both);
    both("window_title", "محاسبه سطح مقطع ستون", "Column Section Area Calculation");
    both("Pu_label", "Pu (بار فشاری kN):", "Pu (Axial Load kN):");
    both("rho_g_label", "ρg (درصد آرماتور):", "ρg (Reinforcement Ratio):");
    both.list("param_names", {"Φ", "α", "Ag"}, {"Φ", "α", "Ag"});
    both("error_rho_g_ratio",
         "ρg باید نسبت باشد (0.02 برای 2 درصد)؛ مقدار 1 یا بیشتر پذیرفته نمی\u200cشود.",
         "ρg must be a ratio (0.02 for 2 %); a value of 1 or more is not accepted.");
  });
  return table;
}

}  // namespace corvalen::AgCompressionOnly
