#pragma once

#include "frame/standard_frame_gui.h"

namespace corvalen::SHearSimple {

// The shear check of a stirrup layout under a typed Vu.
class ShearCalcGUI : public StandardFrame {
  Q_OBJECT

 public:
  ShearCalcGUI();
};

}  // namespace corvalen::SHearSimple
