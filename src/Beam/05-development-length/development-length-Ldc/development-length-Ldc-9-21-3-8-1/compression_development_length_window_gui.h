#pragma once

#include "frame/standard_frame_gui.h"

namespace corvalen::DevelopmentLengthLdc_9_21_3_8_1 {

// The compression development-length window.
class CompressionDevelopmentLengthGUI : public StandardFrame {
  Q_OBJECT

 public:
  CompressionDevelopmentLengthGUI();
};

}  // namespace corvalen::DevelopmentLengthLdc_9_21_3_8_1
