#pragma once

#include "frame/text_switch_frame_gui.h"

namespace corvalen::CreepCol {

// The creep calculator on the text-switch form: eight fields, the thirteen rows of the creep
// coefficient and the strains, Export, and the Kc chart of the last calculation in a figure
// window. A failed calculation empties the table.
class CreepCalculatorGUI : public TextSwitchFrame {
  Q_OBJECT

 public:
  explicit CreepCalculatorGUI(QWidget* parent = nullptr);
};

}  // namespace corvalen::CreepCol
