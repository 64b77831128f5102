#pragma once

#include "frame/calculator_frame_gui.h"

class QCheckBox;
class QPushButton;

namespace corvalen::SlabPunchingCalc {

class PunchingShearView;

// The punching-shear calculator in a frame of its own over the calculation road: Persian texts in
// Tahoma, the inputs in three groups with the drop-panel group switched by its check box,
// Calculate (never gated), the three-column table with coloured status cells, and beside it the
// plan of the last calculation with its zoom button. No language switch and no export.
class PunchingShearApp : public CalculatorFrame {
  Q_OBJECT

 public:
  explicit PunchingShearApp(QWidget* parent = nullptr);
  ~PunchingShearApp() override;

  bool gates_calculate() const override { return false; }

  QCheckBox* cap_check() const { return cap_check_; }
  PunchingShearView* plan_view() const { return plan_view_; }
  QPushButton* zoom_button() const { return zoom_button_; }

 public slots:
  void change_language(int) override {}
  // Enables the drop panel's five entries while the box is checked.
  void toggle_capital_inputs(int state);

 protected:
  // The drop panel's check box, as the option "has_cap" (1 while checked).
  void add_layout_inputs(FrameInputs& raw) const override;
  void results_shown() override;

 private:
  QCheckBox* cap_check_ = nullptr;
  PunchingShearView* plan_view_ = nullptr;
  QPushButton* zoom_button_ = nullptr;
};

}  // namespace corvalen::SlabPunchingCalc
