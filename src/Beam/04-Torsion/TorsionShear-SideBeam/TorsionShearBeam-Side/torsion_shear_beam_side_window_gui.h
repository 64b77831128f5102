#pragma once

#include "Beam/04-Torsion/torsion_shear_window_gui.h"

namespace corvalen::TorsionShearBeamSide {

// Shear and torsion of an edge beam under compatibility torsion.
class BeamDesignGUI : public torsion_shear::TorsionShearWindow {
  Q_OBJECT
 public:
  explicit BeamDesignGUI(QWidget* parent = nullptr);
};

}  // namespace corvalen::TorsionShearBeamSide
