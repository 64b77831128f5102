#pragma once

#include <QString>

namespace corvalen {

// The style sheet of a standard-frame window: light palette, accent #10B981.
// Panels carry the object name "framePanel", scroll areas of the two-panel layout "frameScroll".
QString standard_frame_style();

}  // namespace corvalen
