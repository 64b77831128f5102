/*
 * Holds the labels and row names of the axial capacity window in both languages, built once on the
 * first call.
 */
#include "Column/01-Compression-Pure/Compression/axial_load_capacity.h"
#include "Column/01-Compression-Pure/axial_column_texts.h"
#include "base/text_pairs.h"

namespace corvalen::Compression {

const TextsTable& texts() {
  static const TextsTable table = texts_of([](const TextPairs& both) {
    axial_column::add_shared_texts(both);
    both("window_title", "محاسبه نیروی فشاری خالص ستون", "Axial Load Capacity Calculation");
    both("n_label", "n (تعداد میلگرد طولی):", "n (Number of Longitudinal Bars):");
    both("db_label", "db (قطر میلگرد mm):", "db (Bar Diameter mm):");
    // Same order as Row, since each row finds its name by index; the symbols are alike in both
    // languages, so one list serves for both.
    const QStringList names{"Ag", "Ast", "P0", "Φ", "Pr0", "α", "Pr_max"};
    both.list("param_names", names, names);
  });
  return table;
}

}  // namespace corvalen::Compression
