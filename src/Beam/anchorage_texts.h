#pragma once

#include <QString>

#include "base/language.h"
#include "base/texts_table.h"

// Texts shared by the development-length and lap-splice calculators: the seven result headers
// and the bar and concrete labels; the frame gives the rest.
namespace corvalen::anchorage {

// A calculator's own keys over the shared ones (its own win where both give a key).
TextsTable anchorage_texts(TextsTable::Map fa, TextsTable::Map en);

// The frame's `error_calculation` filled with a failure's description.
QString calculation_error(Language language, const QString& description);

}  // namespace corvalen::anchorage
