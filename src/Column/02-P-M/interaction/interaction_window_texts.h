#pragma once

#include "base/text_pairs.h"

namespace corvalen::interaction {

// The texts the interaction-diagram and slender-column windows share: labels of the section,
// material and load fields, the column type, the layers table, the buttons, the results table's
// headers and row names, and the messages.
void add_window_texts(const TextPairs& both);

}  // namespace corvalen::interaction
