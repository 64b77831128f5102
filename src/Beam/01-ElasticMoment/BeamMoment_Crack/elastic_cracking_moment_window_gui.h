#pragma once

#include "frame/standard_frame_gui.h"

namespace corvalen::BeamMomentCrack {

// The "BeamMoment Crack" calculator: the standard frame without Export, five columns.
class ElasticMomentCalcGUI : public StandardFrame {
  Q_OBJECT

 public:
  ElasticMomentCalcGUI();
};

}  // namespace corvalen::BeamMomentCrack
