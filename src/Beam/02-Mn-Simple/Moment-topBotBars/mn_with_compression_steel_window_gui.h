#pragma once

#include "frame/standard_frame_gui.h"

namespace corvalen::MomentTopBotBars {

// The "Moment topBotBars" calculator: the standard frame with five columns and no clause.
class MnCalcWithCompressionGUI : public StandardFrame {
  Q_OBJECT

 public:
  MnCalcWithCompressionGUI();
};

}  // namespace corvalen::MomentTopBotBars
