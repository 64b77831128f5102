#pragma once

#include "Beam/04-Torsion/torsion_shear_window_gui.h"

namespace corvalen::TorsionShearBeamCantilever {

// Shear and torsion of a beam carrying a cantilever slab.
class BeamDesignGUI : public torsion_shear::TorsionShearWindow {
  Q_OBJECT
 public:
  explicit BeamDesignGUI(QWidget* parent = nullptr);
};

}  // namespace corvalen::TorsionShearBeamCantilever
