#include "Beam/05-development-length/development-length-Ldc/development-length-Ldc-9-21-3-8-1/compression_development_length.h"
#include "Beam/anchorage_texts.h"

namespace corvalen::DevelopmentLengthLdc_9_21_3_8_1 {

namespace {

QStringList param_names() { return {"ψr", "sqrt_fc", "Ldc1", "Ldc2", "Ldc"}; }

TextsTable::Map persian() {
  return {
      {"window_title", QString::fromUtf8("محاسبه طول مهار فشاری")},
      {"psi_r_label", QString::fromUtf8("ψr:")},
      {"psi_r_combo", QStringList{QString::fromUtf8("محصور شده (دورپیچ، تنگ دایرهای و ...): ۰.۷۵"),
                                  QString::fromUtf8("سایر حالات: ۱.۰")}},
      {"param_names", param_names()},
      {"min_ldc", QString::fromUtf8("Ldc باید حداقل ۲۰۰ mm باشد.")},
  };
}

TextsTable::Map english() {
  return {
      {"window_title", QStringLiteral("Compression Development Length Calculation")},
      {"psi_r_label", QString::fromUtf8("ψr:")},
      {"psi_r_combo", QStringList{"Confined (spiral, circular tie, etc.): 0.75", "Other cases: 1.0"}},
      {"param_names", param_names()},
      {"min_ldc", QStringLiteral("Ldc must be at least 200 mm.")},
  };
}

}  // namespace

const TextsTable& texts() {
  static const TextsTable table = anchorage::anchorage_texts(persian(), english());
  return table;
}

}  // namespace corvalen::DevelopmentLengthLdc_9_21_3_8_1
