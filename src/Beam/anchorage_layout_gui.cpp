/*
 * Builds the shared two-panel layout, in which only the number of result rows differs between
 * callers and the seven column widths stay fixed.
 */
#include "Beam/anchorage_layout_gui.h"

namespace corvalen::anchorage {

StandardLayout two_panel_layout(int result_rows) {
  StandardLayout l(QString(), {result_rows, {150, 200, 250, 100, 100, 100, 200}, 800});
  l.layout = FrameLayout::scrolling_two_panel;
  l.min_input_rows = 21;
  return l;
}

}  // namespace corvalen::anchorage
