#pragma once

#include "frame/standard_frame_gui.h"

namespace corvalen::ShearBeamStationPinnedSupport {

// The stirrup design window: nine inputs, the 21-row design table, the shear diagram and the
// stirrup regions, each opened in a new stand-alone figure window.
class ShearCalcGUI : public StandardFrame {
  Q_OBJECT

 public:
  ShearCalcGUI();
};

}  // namespace corvalen::ShearBeamStationPinnedSupport
