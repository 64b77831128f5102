/*
 * Supplies the text pieces used by the axial column calculators: the common texts with the table
 * headers, and the cell that names the column type beside its factor.
 */
#include "Column/01-Compression-Pure/axial_column_texts.h"

#include "Column/column_texts.h"
#include "base/number_text.h"
#include "base/texts_literals.h"

namespace corvalen::axial_column {

using texts_literals::ul;

void add_shared_texts(const TextPairs& both) {
  column_texts::add_common_texts(both);
  both.list("table_headers", ul({"پارامتر", "فرمول", "محاسبه", "مقدار", "واحد", "ارجاع", "پیام"}),
            ul({"Parameter", "Formula", "Calculation", "Value", "Unit", "Reference", "Message"}));
}

QString factor_calculation(const TextsTable& texts, Language language, formulas::ColumnType type, double factor) {
  // Relies on column_type_combo listing tied first; value() yields an empty string if the list is
  // too short.
  const int index = type == formulas::ColumnType::tied ? 0 : 1;
  return qformat("{} = {:.2f}", texts.list(language, QStringLiteral("column_type_combo")).value(index), factor);
}

}  // namespace corvalen::axial_column
