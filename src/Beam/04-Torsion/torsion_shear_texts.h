#pragma once

#include "base/language.h"
#include "base/text_pairs.h"
#include "base/texts_table.h"

namespace corvalen::torsion_shear {

// The texts both shear-and-torsion windows share (all but the slab labels and the Parameter names).
void add_common_texts(const TextPairs& both);

// The Parameter names of the rows from X0 to S (updated), shown alike by both calculators.
QStringList core_param_names(Language language);
// The Parameter names of the rows from X to n (rounded).
QStringList tail_param_names(Language language);

}  // namespace corvalen::torsion_shear
