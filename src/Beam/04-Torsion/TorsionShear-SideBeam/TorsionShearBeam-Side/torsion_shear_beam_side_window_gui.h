#pragma once

#include "frame/standard_frame_gui.h"

namespace corvalen::TorsionShearBeamSide {

// Shear and torsion of an edge beam under compatibility torsion.
class BeamDesignGUI : public StandardFrame {
  Q_OBJECT
 public:
  explicit BeamDesignGUI(QWidget* parent = nullptr);
};

}  // namespace corvalen::TorsionShearBeamSide
