#pragma once

#include "frame/standard_frame_gui.h"

namespace corvalen::MomentTShape {

// The T-section nominal-moment calculator's window: the standard frame with width and rebar modes,
// an information box before the T-section rows, no error row, and a language switch that
// calculates again.
class TSectionEffectiveWidthGUI : public StandardFrame {
  Q_OBJECT

 public:
  TSectionEffectiveWidthGUI();

  void toggle_calculation_mode(int index);
  void toggle_rebar_mode(int index);

 protected:
  Outcome<ResultSteps> compute(const FrameInputs& inputs) override;
  void on_option_changed(const QString& key, int index) override;
  void on_language_changed() override;
  void show_notices(const ResultSteps& steps) override;

 private:
  bool t_section_ = false;  // of the calculation being shown
};

}  // namespace corvalen::MomentTShape
