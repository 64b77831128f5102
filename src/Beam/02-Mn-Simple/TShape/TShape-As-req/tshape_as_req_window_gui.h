#pragma once

#include "frame/standard_frame_gui.h"

namespace corvalen::TShapeAsReq {

// The T-section required-steel calculator's window: the standard frame with the width modes,
// a failed Calculate that only empties the table, and a language switch that calculates again.
class TSectionRebarCalculationGUI : public StandardFrame {
  Q_OBJECT

 public:
  TSectionRebarCalculationGUI();
};

}  // namespace corvalen::TShapeAsReq
