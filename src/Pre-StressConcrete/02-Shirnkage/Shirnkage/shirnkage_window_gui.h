#pragma once

#include "frame/text_switch_frame_gui.h"

namespace corvalen::Shirnkage {

// The shrinkage calculator on the text-switch form: five fields, the seven rows of the shrinkage
// strain and Export. A failed calculation is reported in a box alone: the rows shown and the kept
// results stay. Export stays open and does nothing before a calculation.
class MainWindow : public TextSwitchFrame {
  Q_OBJECT

 public:
  explicit MainWindow(QWidget* parent = nullptr);

  bool gates_export() const override { return false; }
};

}  // namespace corvalen::Shirnkage
