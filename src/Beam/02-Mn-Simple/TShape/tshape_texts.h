#pragma once

#include "base/language.h"
#include "base/texts_table.h"

// Texts the T-section calculators share, one language at a time.
namespace corvalen::tshape {

// The flange inputs (bw, Sw, Ln, hf, the beam-type list) and the six result headers.
TextsTable::Map flange_texts(Language language);

// What the moment and the steel calculators add to them: the width-method list and the manual
// width, the section and material inputs, the member-type list, and the words of their rows.
TextsTable::Map section_design_texts(Language language);

// The table of the moment or the steel calculator: the flange and design texts, then its own.
TextsTable section_design_table(TextsTable::Map (*own_texts)(Language));

}  // namespace corvalen::tshape
