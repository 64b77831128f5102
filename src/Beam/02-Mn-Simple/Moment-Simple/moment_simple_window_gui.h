#pragma once

#include "frame/standard_frame_gui.h"

namespace corvalen::MomentSimple {

// The Moment-Simple calculator: the standard frame with its fields, options and rows.
class MnCalcGUI : public StandardFrame {
  Q_OBJECT

 public:
  explicit MnCalcGUI(QWidget* parent = nullptr);
};

}  // namespace corvalen::MomentSimple
