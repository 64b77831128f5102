#pragma once

#include "frame/standard_frame_gui.h"

// What the two axially loaded column windows share of their frame.
namespace corvalen::axial_column {

// The scrolling two-panel window without a guide picture: 15 input rows, a seven-column table
// (150, 200, 250, 100, 100, 100 and 200 wide, 800 in all) with `rows` empty rows at start.
StandardLayout window_layout(int rows);

}  // namespace corvalen::axial_column
