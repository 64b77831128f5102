#pragma once

#include "frame/standard_frame_gui.h"

namespace corvalen::BeamAsReq {

// The "Beam As req" calculator: the standard frame with a load method that shows either the
// factored load or the dead and live loads.
class AsReqCalcGUI : public StandardFrame {
  Q_OBJECT

 public:
  AsReqCalcGUI();

  // Shows the load fields of the chosen method, then re-evaluates the gate.
  void update_load_inputs();

 protected:
  bool extra_gate(const FrameInputs& inputs) const override;
  void on_option_changed(const QString& key, int index) override;
};

}  // namespace corvalen::BeamAsReq
