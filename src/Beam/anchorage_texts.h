#pragma once

#include <QString>

#include "base/language.h"
#include "base/text_pairs.h"
#include "base/texts_table.h"

// Texts shared by the development-length and lap-splice calculators: the seven result headers
// and the bar and concrete labels; the frame gives the rest.
namespace corvalen::anchorage {

// The shared texts; a calculator adds its own after them (its own win where both give a key).
void add_shared_texts(const TextPairs& both);

// The frame's `error_calculation` filled with a failure's description.
QString calculation_error(Language language, const QString& description);

}  // namespace corvalen::anchorage
