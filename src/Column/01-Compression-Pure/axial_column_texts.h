#pragma once

#include <QString>

#include "base/language.h"
#include "base/text_pairs.h"
#include "formulas/axial_load.h"

// Texts and row pieces the two axially loaded column calculators share.
namespace corvalen::axial_column {

// The column windows' common texts and the seven table headers, in both languages.
void add_shared_texts(const TextPairs& both);

// The Calculation cell of the Φ and α rows: the chosen column-type item as shown, then the factor
// ("Tied = 0.65").
QString factor_calculation(const TextsTable& texts, Language language, formulas::ColumnType type, double factor);

}  // namespace corvalen::axial_column
