#pragma once

#include "Beam/anchorage_frame_gui.h"

namespace corvalen::DevelopmentLength_9_21_3_2 {

// The tension development-length window; the four Ktr inputs show with the formula option only.
class DevelopmentLengthGUI : public anchorage::AnchorageFrame {
  Q_OBJECT

 public:
  DevelopmentLengthGUI();

 public slots:
  void toggle_ktr_inputs(int index);

 protected:
  Outcome<ResultSteps> compute(const FrameInputs& inputs) override;
};

}  // namespace corvalen::DevelopmentLength_9_21_3_2
