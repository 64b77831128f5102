#pragma once

#include "frame/standard_frame_gui.h"

namespace corvalen::ShearBeamStation {

// The shear check with Vu typed in or taken from a uniform load on a simple span.
class ShearCalcGUI : public StandardFrame {
  Q_OBJECT

 public:
  ShearCalcGUI();

  bool direct_input() const;
  // Shows the inputs the chosen way of obtaining Vu reads, hides the others, re-gates.
  void update_visibility();

 protected:
  Outcome<ResultSteps> compute(const FrameInputs& inputs) override;
  bool extra_gate(const FrameInputs& inputs) const override;
  bool input_read(const QString& key) const override;
  void on_option_changed(const QString& key, int index) override;
  void on_language_changed() override;

 private:
  bool included(const QString& key) const;
};

}  // namespace corvalen::ShearBeamStation
