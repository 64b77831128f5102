#pragma once

#include <QString>

#include "base/language.h"
#include "base/outcome.h"

// The program's own failure descriptions in both languages: the arithmetic failures of the math
// guard, a field or an item that holds no number, with the input echoed at a readable length.
namespace corvalen {

// An input as a message quotes it: whole up to 40 characters, else its start and an ellipsis.
QString echoed(const QString& input);

// A failure's description in a window's language: its Persian words where it has them, the
// arithmetic failures of the math guard in Persian, anything else as worded.
QString failure_text(const Failure& failure, Language language);

// A field that holds no number, named by its label (its trailing colon dropped) or its key.
Failure unreadable_field(const QString& field_en, const QString& field_fa, const QString& text);
// A text that cannot be read as a number, as the conversion describes it (the field named where
// it is known).
Failure not_a_number(const QString& text, const QString& field_en = QString(), const QString& field_fa = QString());

}  // namespace corvalen
