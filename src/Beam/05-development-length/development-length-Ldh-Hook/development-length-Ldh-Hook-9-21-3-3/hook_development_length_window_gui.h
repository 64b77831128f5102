#pragma once

#include "Beam/anchorage_frame_gui.h"

namespace corvalen::DevelopmentLengthLdhHook_9_21_3_3 {

// The hooked-bar development-length window, with the bend diameter and the hook extension.
class HookDevelopmentLengthGUI : public anchorage::AnchorageFrame {
  Q_OBJECT

 public:
  HookDevelopmentLengthGUI();

 protected:
  Outcome<ResultSteps> compute(const FrameInputs& inputs) override;
};

}  // namespace corvalen::DevelopmentLengthLdhHook_9_21_3_3
