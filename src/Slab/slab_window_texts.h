#pragma once

#include "base/text_pairs.h"

namespace corvalen::slab_texts {

// The buttons, results label and table headers the one-way slab and joist windows share:
// Calculate, Export, View Slab, View Shear Diagram, "Results:", and the five column headers.
void add_result_view_texts(const TextPairs& both);

}  // namespace corvalen::slab_texts
