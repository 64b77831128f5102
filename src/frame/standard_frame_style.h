#pragma once

#include <QString>

namespace corvalen {

// The style sheet of a standard-frame window: light palette, accent #10B981.
// Panels carry the object name "framePanel", scroll areas of the two-panel layout "frameScroll".
QString standard_frame_style();
// The light scroll bars of its panels and tables: 12 px on #E2E8F0, handle #6B7280.
QString scroll_bar_style();

}  // namespace corvalen
