#pragma once

#include "frame/standard_frame_gui.h"

namespace corvalen::DevelopmentLengthLdhHook_9_21_3_3 {

// The hooked-bar development-length window, with the bend diameter and the hook extension.
class HookDevelopmentLengthGUI : public StandardFrame {
  Q_OBJECT

 public:
  HookDevelopmentLengthGUI();
};

}  // namespace corvalen::DevelopmentLengthLdhHook_9_21_3_3
