#pragma once

#include "base/text_pairs.h"

namespace corvalen::prestressed {

// The texts the creep and shrinkage windows share: the humidity and section-size labels, the
// input tab, the Calculate and Export buttons, the results label and the language row (the
// current language first in its list).
void add_member_size_texts(const TextPairs& both);

}  // namespace corvalen::prestressed
