#pragma once

#include "frame/standard_frame_gui.h"

namespace corvalen::TorsionSimple {

// Torsion check of a rectangular section with given reinforcement.
class TorsionCalcGUI : public StandardFrame {
  Q_OBJECT
 public:
  explicit TorsionCalcGUI(QWidget* parent = nullptr);
};

}  // namespace corvalen::TorsionSimple
