#include "Beam/03-Shear-Beam/Shear-Beam-Station/ShearBeamStationPinnedSupport/stirrup_design_window_gui.h"

#include <QPushButton>

#include "Beam/03-Shear-Beam/Shear-Beam-Station/ShearBeamStationPinnedSupport/stirrup_design_figures.h"
#include "Beam/03-Shear-Beam/Shear-Beam-Station/ShearBeamStationPinnedSupport/stirrup_design_plots.h"
#include "catalog/window_registry_gui.h"
#include "frame/figure_window_gui.h"
#include "frame/frame_spec_pieces_gui.h"

namespace corvalen::ShearBeamStationPinnedSupport {

namespace {

const QString kPlotButton = QStringLiteral("plot_button");
const QString kReinforcementButton = QStringLiteral("reinforcement_button");

FrameSpec make_spec() {
  FrameSpec spec;
  spec.folder_path = QStringLiteral("Beam/03-Shear Beam/Shear-Beam Station");
  spec.texts = texts();
  spec.inputs = input_fields({"Wd", "WL", "Ln", "d", "bw", "fc", "n", "ds", "fyt"});
  spec.guide_picture = QStringLiteral("BeamShearDiagram.png");
  spec.table = {21, {150, 200, 250, 100, 60, 200}, 800};
  spec.failure_display = FailureDisplay::empty_table;
  spec.export_headers = ExportHeaders::current_language;
  spec.layout_options = wide_scrolling_layout();
  spec.buttons = {ButtonSpec{kPlotButton}, ButtonSpec{kReinforcementButton}};
  return spec;
}

Inputs read_design_inputs(const FrameInputs& in) {
  return {in.number("Wd"), in.number("WL"), in.number("Ln"), in.number("d"), in.number("bw"),
          in.number("fc"), in.number("n"),  in.number("ds"), in.number("fyt")};
}

}  // namespace

ShearCalcGUI::ShearCalcGUI() : StandardFrame(make_spec()) {
  connect(plot_button(), &QPushButton::clicked, this, &ShearCalcGUI::plot_shear_diagram);
  connect(reinforcement_button(), &QPushButton::clicked, this, &ShearCalcGUI::plot_reinforcement_areas);
  update_calculate_button();
}

QPushButton* ShearCalcGUI::plot_button() const { return button(kPlotButton); }
QPushButton* ShearCalcGUI::reinforcement_button() const { return button(kReinforcementButton); }

Outcome<ResultSteps> ShearCalcGUI::compute(const FrameInputs& inputs) {
  Outcome<Calculation> c = calculate_shear(read_design_inputs(inputs), inputs.language);
  if (!c) return c.failure();
  plot_values_ = c->plot;
  return c->steps;
}

void ShearCalcGUI::show_failure(const Failure& failure) {
  plot_values_.reset();
  StandardFrame::show_failure(failure);
}

void ShearCalcGUI::on_gate_updated(bool inputs_are_numbers) {
  const bool kept = inputs_are_numbers && results_table_data().has_value() && plot_values_.has_value();
  plot_button()->setEnabled(kept);
  reinforcement_button()->setEnabled(kept && plot_values_->regions.has_value());
}

FigureWindow* ShearCalcGUI::plot_shear_diagram() {
  if (!plot_values_) return nullptr;
  return FigureWindow::open(shear_diagram_figure(shear_diagram_plot(*plot_values_)));
}

FigureWindow* ShearCalcGUI::plot_reinforcement_areas() {
  if (!plot_values_ || !plot_values_->regions) return nullptr;
  return FigureWindow::open(stirrup_regions_figure(stirrup_regions_plot(*plot_values_)));
}

CORVALEN_REGISTER_WINDOW("Beam/03-Shear Beam/Shear-Beam Station", "ShearBeamStationPinnedSupport", ShearCalcGUI)

}  // namespace corvalen::ShearBeamStationPinnedSupport
