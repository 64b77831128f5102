#pragma once

#include "Beam/anchorage_frame_gui.h"

namespace corvalen::DevelopmentLengthLdc_9_21_3_8_1 {

// The compression development-length window.
class CompressionDevelopmentLengthGUI : public anchorage::AnchorageFrame {
  Q_OBJECT

 public:
  CompressionDevelopmentLengthGUI();

 protected:
  Outcome<ResultSteps> compute(const FrameInputs& inputs) override;
};

}  // namespace corvalen::DevelopmentLengthLdc_9_21_3_8_1
