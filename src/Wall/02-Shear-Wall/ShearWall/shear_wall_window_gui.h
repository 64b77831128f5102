#pragma once

#include "frame/text_switch_frame_gui.h"

namespace corvalen::ShearWall {

// The shear wall calculator on the text-switch form: the wall's ten inputs, the 31 design rows
// with the failed checks in red, and Export.
class ShearWallDesignGUI : public TextSwitchFrame {
  Q_OBJECT

 public:
  explicit ShearWallDesignGUI(QWidget* parent = nullptr);

 protected:
  void results_shown() override;
};

}  // namespace corvalen::ShearWall
