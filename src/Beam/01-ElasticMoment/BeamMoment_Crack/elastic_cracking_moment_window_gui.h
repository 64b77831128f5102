#pragma once

#include "frame/standard_frame_gui.h"

namespace corvalen::BeamMomentCrack {

// The "BeamMoment Crack" calculator: the standard frame without Export, five columns.
class ElasticMomentCalcGUI : public StandardFrame {
 public:
  ElasticMomentCalcGUI();
};

}  // namespace corvalen::BeamMomentCrack
