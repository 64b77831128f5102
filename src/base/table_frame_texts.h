#pragma once

#include "base/text_pairs.h"

namespace corvalen {

// The texts every table-frame calculator (footings, bearing wall) shows alike, in both
// languages: the language row (`language_label`, `language_combo_items` with the current
// language first), `calculate_button`, `export_button`, the error templates
// (`error_calculation`, `error_invalid_input`) and the messages of View and Export
// (`view_failed`, `export_title`, `success_save`).
void add_table_frame_texts(const TextPairs& both);

// The six column headers Parameter, Formula, Calculation, Value, Unit, Message under `key`.
void add_six_column_headers(const TextPairs& both, const char* key);

}  // namespace corvalen
