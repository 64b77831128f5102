#pragma once

#include "base/texts_table.h"

namespace corvalen::interaction {

// The texts of the plot, details and section dialogs in both languages: titles, check boxes,
// buttons, the details table's headers, the save dialogs and the failed-save message.
const TextsTable& dialog_texts();

}  // namespace corvalen::interaction
