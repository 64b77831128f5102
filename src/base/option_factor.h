#pragma once

#include <QString>

#include "base/input_number.h"
#include "base/outcome.h"

namespace corvalen {

// The factor an option item carries at the end of its text, after its last colon
// ("Steel S500, S520: 1.15", "فولاد S500, S520: ۱.۱۵"), read with parse_input_number.
// An item without a colon carries no factor (missing).
InputNumber option_factor(const QString& item_text);

// The factor as a value, or a Failure describing the text that is not a number.
Outcome<double> read_option_factor(const QString& item_text);

// The description of a text read where a number was expected.
QString not_a_number_text(const QString& text);

}  // namespace corvalen
