#pragma once

#include "frame/rebuilding_frame_gui.h"

namespace corvalen::Joist {

// The joist floor calculator on the rebuilding frame: the floor's inputs, two rows of bottom bars
// and the temperature bar grade, the 34 design rows, Export, and the rib's shear diagram and the
// floor section of the last design. Its language switch sets the direction of the whole
// application, and every entry takes decimal numbers only.
class JoistDesignGUI : public RebuildingFrame {
  Q_OBJECT

 public:
  explicit JoistDesignGUI(QWidget* parent = nullptr);
};

}  // namespace corvalen::Joist
