#pragma once

#include "frame/standard_frame_gui.h"

namespace corvalen::TShapeControlSection {

// The effective-width calculator's window: the standard frame with four inputs and the beam type.
class TSectionEffectiveWidthGUI : public StandardFrame {
  Q_OBJECT

 public:
  TSectionEffectiveWidthGUI();
};

}  // namespace corvalen::TShapeControlSection
