#pragma once

#include <optional>

#include "Beam/03-Shear-Beam/Shear-Beam-Station/ShearBeamStationPinnedSupport/stirrup_design.h"
#include "frame/standard_frame_gui.h"

namespace corvalen {
class FigureWindow;
}

namespace corvalen::ShearBeamStationPinnedSupport {

// The stirrup design window: nine inputs, the 21-row design table, the shear diagram and the
// stirrup regions, each opened in a new stand-alone figure window.
class ShearCalcGUI : public StandardFrame {
  Q_OBJECT

 public:
  ShearCalcGUI();

  QPushButton* plot_button() const;
  QPushButton* reinforcement_button() const;
  const std::optional<PlotValues>& kept_plot_values() const { return plot_values_; }

 public slots:
  FigureWindow* plot_shear_diagram();
  FigureWindow* plot_reinforcement_areas();

 protected:
  Outcome<ResultSteps> compute(const FrameInputs& inputs) override;
  void show_failure(const Failure& failure) override;
  void on_gate_updated(bool inputs_are_numbers) override;

 private:
  std::optional<PlotValues> plot_values_;
};

}  // namespace corvalen::ShearBeamStationPinnedSupport
