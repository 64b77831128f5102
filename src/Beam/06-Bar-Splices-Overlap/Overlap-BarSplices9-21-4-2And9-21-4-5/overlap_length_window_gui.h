#pragma once

#include "Beam/anchorage_frame_gui.h"

namespace corvalen::OverlapBarSplices {

// The lap-splice window; the two diameter inputs show for bars of different diameters only.
class OverlapLengthGUI : public anchorage::AnchorageFrame {
  Q_OBJECT

 public:
  OverlapLengthGUI();

 public slots:
  void toggle_length_inputs(int index);

 protected:
  Outcome<ResultSteps> compute(const FrameInputs& inputs) override;
};

}  // namespace corvalen::OverlapBarSplices
