/*
 * Sets up the frame that the axial column windows share, with the row count left to the caller.
 */
#include "Column/01-Compression-Pure/axial_column_layout_gui.h"

namespace corvalen::axial_column {

StandardLayout window_layout(int rows) {
  StandardLayout l(QString(), {rows, {150, 200, 250, 100, 100, 100, 200}, 800});
  l.layout = FrameLayout::scrolling_two_panel;
  l.min_input_rows = 15;
  return l;
}

}  // namespace corvalen::axial_column
