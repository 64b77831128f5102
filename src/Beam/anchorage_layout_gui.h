#pragma once

#include "frame/standard_frame_gui.h"

namespace corvalen::anchorage {

// The window of the development-length and lap-splice calculators: the standard frame in its
// scrolling two-panel layout with seven result columns.
StandardLayout two_panel_layout(int result_rows);

}  // namespace corvalen::anchorage
