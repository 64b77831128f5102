/*
 * Provides the Persian and English texts of the splice calculation: labels, lists, row names, the
 * refusal of thick bars and the two minimum notes. The calculation fetches row names and messages
 * by key in the requested language.
 */
#include "Beam/06-Bar-Splices-Overlap/Overlap-BarSplices9-21-4-2And9-21-4-5/overlap_length.h"
#include "Beam/anchorage_texts.h"

namespace corvalen::OverlapBarSplices {

namespace {

void add_texts(const TextPairs& both) {
  anchorage::add_shared_texts(both);
  both("window_title", "محاسبه طول پوششی", "Overlap Length Calculation");
  // Tension first, then compression, as in Row.
  both.list("param_names", {"Lst (کششی)", "Lsc (فشاری)"}, {"Lst (Tension)", "Lsc (Compression)"});
  both("Ld_label", "Ld (طول گیرایی کششی mm):", "Ld (Tension Development Length mm):");
  both("Lcd_label", "Lcd (طول گیرایی فشاری mm):", "Lcd (Compression Development Length mm):");
  both("class_label", "کلاس وصله:", "Splice Class:");
  both("length_type_label", "طول میلگردها:", "Bar Lengths:");
  both("db_large_label", "db_large (قطر میلگرد بزرگتر mm):", "db_large (Larger Bar Diameter mm):");
  both("db_small_label", "db_small (قطر میلگرد کوچکتر mm):", "db_small (Smaller Bar Diameter mm):");
  // Item order follows SpliceClass here and LengthType in the next list, so A and equal stay at 0.
  both.list("class_combo", {"کلاس A", "کلاس B"}, {"Class A", "Class B"});
  both.list("length_type_combo", {"برابر", "متفاوت"}, {"Equal", "Different"});
  // The 36 here repeats kMaximumDiameter and the 300 below repeats kMinimumLap; change them
  // together.
  both("error_db_large", "قطر میلگرد بیش از ۳۶ mm است. از جوش یا روشهای دیگر استفاده کنید.",
       "Bar diameter over 36 mm. Use welding or other methods.");
  both("min_lst", "Lst باید حداقل ۳۰۰ mm باشد.", "Lst must be at least 300 mm.");
  both("min_lsc", "Lsc باید حداقل ۳۰۰ mm باشد.", "Lsc must be at least 300 mm.");
}

}  // namespace

const TextsTable& texts() { return texts_once<&add_texts>(); }

}  // namespace corvalen::OverlapBarSplices
