#pragma once

#include "base/text_pairs.h"
#include "base/texts_table.h"

// Texts the T-section calculators share.
namespace corvalen::tshape {

// The flange inputs (bw, Sw, Ln, hf, the beam-type list) and the six result headers.
void add_flange_texts(const TextPairs& both);

// What the moment and the steel calculators add to them: the width-method list and the manual
// width, the section and material inputs, the member-type list, and the words of their rows.
void add_section_design_texts(const TextPairs& both);

}  // namespace corvalen::tshape
