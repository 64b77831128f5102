#pragma once

#include "frame/standard_frame_gui.h"

namespace corvalen::TShapeAsReq {

// The T-section required-steel calculator's window: the standard frame with the width modes,
// a failed Calculate that only empties the table, and a language switch that calculates again.
class TSectionRebarCalculationGUI : public StandardFrame {
  Q_OBJECT

 public:
  TSectionRebarCalculationGUI();

  void toggle_calculation_mode(int index);

 protected:
  void on_option_changed(const QString& key, int index) override;
  void on_language_changed() override;
  void show_failure(const Failure& failure) override;

 private:
  bool recalculating_ = false;  // a language switch is calculating the kept result again
};

}  // namespace corvalen::TShapeAsReq
