#pragma once

#include "frame/standard_frame_gui.h"

namespace corvalen::ShearBeamStation {

// The shear check with Vu typed in or taken from a uniform load on a simple span.
class ShearCalcGUI : public StandardFrame {
  Q_OBJECT

 public:
  ShearCalcGUI();
};

}  // namespace corvalen::ShearBeamStation
