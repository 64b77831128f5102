#pragma once

#include <QString>

#include "frame/language.h"
#include "frame/texts_table.h"

// Texts shared by the development-length and lap-splice calculators: the frame's keys with the
// seven result headers, the calculation-error template and the bar and concrete labels.
namespace corvalen::anchorage {

// A calculator's own keys over the shared ones (its own win where both give a key).
TextsTable anchorage_texts(TextsTable::Map fa, TextsTable::Map en);

// `error_calculation` filled with a failure's description.
QString calculation_error(const TextsTable& texts, Language language, const QString& description);

}  // namespace corvalen::anchorage
