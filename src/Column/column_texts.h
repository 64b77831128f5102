#pragma once

#include "base/text_pairs.h"

// Texts every column calculator window shows alike.
namespace corvalen::column_texts {

// The tab, Calculate, Export, results label, language panel, calculation-error template, the fc,
// fy, b and h labels and the column-type list, in both languages.
void add_common_texts(const TextPairs& both);

}  // namespace corvalen::column_texts
