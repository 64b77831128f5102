#pragma once

#include "frame/standard_frame_gui.h"

namespace corvalen::MomentTShape {

// The T-section nominal-moment calculator's window: the standard frame with width and rebar modes,
// an information box before the T-section rows, no error row, and a language switch that
// calculates again.
class TSectionEffectiveWidthGUI : public StandardFrame {
  Q_OBJECT

 public:
  TSectionEffectiveWidthGUI();
};

}  // namespace corvalen::MomentTShape
