#pragma once

#include "frame/standard_frame_gui.h"

namespace corvalen::TorsionShearBeamCantilever {

// Shear and torsion of a beam carrying a cantilever slab.
class BeamDesignGUI : public StandardFrame {
  Q_OBJECT
 public:
  explicit BeamDesignGUI(QWidget* parent = nullptr);
};

}  // namespace corvalen::TorsionShearBeamCantilever
