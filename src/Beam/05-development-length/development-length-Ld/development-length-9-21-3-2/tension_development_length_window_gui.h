#pragma once

#include "frame/standard_frame_gui.h"

namespace corvalen::DevelopmentLength_9_21_3_2 {

// The tension development-length window; the four Ktr inputs show with the formula option only.
class DevelopmentLengthGUI : public StandardFrame {
  Q_OBJECT

 public:
  DevelopmentLengthGUI();
};

}  // namespace corvalen::DevelopmentLength_9_21_3_2
