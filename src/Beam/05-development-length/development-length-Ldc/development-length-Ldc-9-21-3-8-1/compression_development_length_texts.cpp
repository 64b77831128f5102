/*
 * Fills the Persian and English texts of the compression window, which double as calculation input
 * where ψr is read from the chosen item.
 */
#include "Beam/05-development-length/development-length-Ldc/development-length-Ldc-9-21-3-8-1/compression_development_length.h"
#include "Beam/anchorage_texts.h"

namespace corvalen::DevelopmentLengthLdc_9_21_3_8_1 {

namespace {

// Same order as Row, which indexes these names.
QStringList param_names() { return {"ψr", "sqrt_fc", "Ldc1", "Ldc2", "Ldc"}; }

void add_texts(const TextPairs& both) {
  anchorage::add_shared_texts(both);
  both("window_title", "محاسبه طول مهار فشاری", "Compression Development Length Calculation");
  both("psi_r_label", "ψr:", "ψr:");
  // The number after the last colon is parsed as ψr, and the Persian items carry Persian digits,
  // so ۰.۷۵ must read as 0.75.
  both.list("psi_r_combo", {"محصور شده (دورپیچ، تنگ دایرهای و ...): ۰.۷۵", "سایر حالات: ۱.۰"},
            {"Confined (spiral, circular tie, etc.): 0.75", "Other cases: 1.0"});
  both.list("param_names", param_names(), param_names());
  both("min_ldc", "Ldc باید حداقل ۲۰۰ mm باشد.", "Ldc must be at least 200 mm.");
}

}  // namespace

const TextsTable& texts() { return texts_once<&add_texts>(); }

}  // namespace corvalen::DevelopmentLengthLdc_9_21_3_8_1
