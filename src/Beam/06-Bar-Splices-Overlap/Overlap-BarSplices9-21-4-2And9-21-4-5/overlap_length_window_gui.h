#pragma once

#include "frame/standard_frame_gui.h"

namespace corvalen::OverlapBarSplices {

// The lap-splice window; the two diameter inputs show for bars of different diameters only.
class OverlapLengthGUI : public StandardFrame {
  Q_OBJECT

 public:
  OverlapLengthGUI();
};

}  // namespace corvalen::OverlapBarSplices
