#pragma once

#include "frame/standard_frame_gui.h"

namespace corvalen::BeamAsReq {

// The "Beam As req" calculator: the standard frame with a load method that shows either the
// factored load or the dead and live loads.
class AsReqCalcGUI : public StandardFrame {
  Q_OBJECT

 public:
  AsReqCalcGUI();
};

}  // namespace corvalen::BeamAsReq
