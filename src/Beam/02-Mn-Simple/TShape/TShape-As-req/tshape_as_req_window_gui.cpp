#include "Beam/02-Mn-Simple/TShape/TShape-As-req/tshape_as_req_window_gui.h"

#include "Beam/02-Mn-Simple/TShape/TShape-As-req/tshape_as_req.h"
#include "Beam/02-Mn-Simple/TShape/flange_width_inputs_gui.h"
#include "catalog/window_registry_gui.h"

namespace corvalen::TShapeAsReq {

namespace {

FrameSpec make_spec() {
  FrameSpec spec = tshape::section_design_spec(texts(), QStringLiteral("BeamSection.png"));
  int row = 5;
  for (const char* key : {"hf", "d", "fy", "fc", "Es", "db", "Mu"})
    spec.inputs.push_back(InputSpec::field(key).at_row(row++));
  spec.inputs.push_back(InputSpec::option("spiral_mode").at_row(row));
  spec.compute = [](const FrameInputs& fields) -> Outcome<ResultSteps> {
    const Outcome<Inputs> in = read_tshape_as_req_inputs(fields);
    if (!in) return in.failure();
    return calculate_tshape_as_req(in.value(), fields.language);
  };
  return spec;
}

}  // namespace

TSectionRebarCalculationGUI::TSectionRebarCalculationGUI() : StandardFrame(make_spec()) { toggle_calculation_mode(0); }

void TSectionRebarCalculationGUI::toggle_calculation_mode(int index) {
  tshape::show_flange_width_mode(*this, index);
  update_calculate_button();
}

void TSectionRebarCalculationGUI::on_option_changed(const QString& key, int index) {
  if (key == "calculation_mode") toggle_calculation_mode(index);
}

void TSectionRebarCalculationGUI::show_failure(const Failure& failure) {
  // A pressed Calculate that fails only empties the table; a language switch that cannot
  // calculate the kept result again says so, since the result the user had disappears.
  if (recalculating_) {
    StandardFrame::show_failure(failure);
    return;
  }
  clear_results();
  update_calculate_button();
}

void TSectionRebarCalculationGUI::on_language_changed() {
  if (!results_table_data()) return;
  recalculating_ = true;
  calculate_button_pushed();
  recalculating_ = false;
}

CORVALEN_REGISTER_WINDOW("Beam/02-Mn-Simple/TShape", "TShape-As-req", TSectionRebarCalculationGUI)

}  // namespace corvalen::TShapeAsReq
