#pragma once

#include "frame/calculator.h"

// The rules every column calculator window follows beyond the frame's defaults.
namespace corvalen::column_window {

// A failed calculation leaves the table showing what it showed (no error row) while the kept
// results go; a refusal the computation words itself (a ratio typed as a percentage, fewer than two
// layers, the search for pure bending) stands alone in its box, any other failure in
// error_calculation; Export heads its sheet in the language shown at the export.
template <class In, class Payload>
void apply_window_rules(Calculator<In, Payload>& c) {
  c.failure_display = FailureDisplay::keep_table;
  c.failure_box = FailureBox::error_template;
  c.export_headers = ExportHeaders::current_language;
}

}  // namespace corvalen::column_window
