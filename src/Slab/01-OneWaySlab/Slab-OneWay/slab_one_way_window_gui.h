#pragma once

#include "frame/text_switch_frame_gui.h"

namespace corvalen::SlabOneWay {

// The one-way slab calculator on the text-switch form: the slab's inputs and two option lists,
// the design rows, Export, and the slab elevation and shear diagram of the last design.
class OneWaySlabDesignGUI : public TextSwitchFrame {
  Q_OBJECT

 public:
  explicit OneWaySlabDesignGUI(QWidget* parent = nullptr);
};

}  // namespace corvalen::SlabOneWay
