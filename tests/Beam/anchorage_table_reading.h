#pragma once

#include "support/frame_driver_gui.h"

// Reading the results table of a development-length or lap-splice window in tests: the
// table's own columns by name (cell, column and header_texts come from the frame driver).
namespace corvalen::testing {

enum AnchorageColumn { parameter_column, formula_column, calculation_column, value_column, unit_column,
                       reference_column, message_column };

}  // namespace corvalen::testing
