#include "Beam/06-Bar-Splices-Overlap/Overlap-BarSplices9-21-4-2And9-21-4-5/overlap_length.h"
#include "Beam/anchorage_texts.h"

namespace corvalen::OverlapBarSplices {

namespace {

TextsTable::Map persian() {
  return {
      {"window_title", QString::fromUtf8("محاسبه طول پوششی")},
      {"param_names", QStringList{QString::fromUtf8("Lst (کششی)"), QString::fromUtf8("Lsc (فشاری)")}},
      {"Ld_label", QString::fromUtf8("Ld (طول گیرایی کششی mm):")},
      {"Lcd_label", QString::fromUtf8("Lcd (طول گیرایی فشاری mm):")},
      {"class_label", QString::fromUtf8("کلاس وصله:")},
      {"length_type_label", QString::fromUtf8("طول میلگردها:")},
      {"db_large_label", QString::fromUtf8("db_large (قطر میلگرد بزرگتر mm):")},
      {"db_small_label", QString::fromUtf8("db_small (قطر میلگرد کوچکتر mm):")},
      {"class_combo", QStringList{QString::fromUtf8("کلاس A"), QString::fromUtf8("کلاس B")}},
      {"length_type_combo", QStringList{QString::fromUtf8("برابر"), QString::fromUtf8("متفاوت")}},
      {"error_db_large", QString::fromUtf8("قطر میلگرد بیش از ۳۶ mm است. از جوش یا روشهای دیگر استفاده کنید.")},
      {"min_lst", QString::fromUtf8("Lst باید حداقل ۳۰۰ mm باشد.")},
      {"min_lsc", QString::fromUtf8("Lsc باید حداقل ۳۰۰ mm باشد.")},
  };
}

TextsTable::Map english() {
  return {
      {"window_title", QStringLiteral("Overlap Length Calculation")},
      {"param_names", QStringList{"Lst (Tension)", "Lsc (Compression)"}},
      {"Ld_label", QStringLiteral("Ld (Tension Development Length mm):")},
      {"Lcd_label", QStringLiteral("Lcd (Compression Development Length mm):")},
      {"class_label", QStringLiteral("Splice Class:")},
      {"length_type_label", QStringLiteral("Bar Lengths:")},
      {"db_large_label", QStringLiteral("db_large (Larger Bar Diameter mm):")},
      {"db_small_label", QStringLiteral("db_small (Smaller Bar Diameter mm):")},
      {"class_combo", QStringList{"Class A", "Class B"}},
      {"length_type_combo", QStringList{"Equal", "Different"}},
      {"error_db_large", QStringLiteral("Bar diameter over 36 mm. Use welding or other methods.")},
      {"min_lst", QStringLiteral("Lst must be at least 300 mm.")},
      {"min_lsc", QStringLiteral("Lsc must be at least 300 mm.")},
  };
}

}  // namespace

const TextsTable& texts() {
  static const TextsTable table = anchorage::anchorage_texts(persian(), english());
  return table;
}

}  // namespace corvalen::OverlapBarSplices
