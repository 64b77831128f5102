#include "Beam/02-Mn-Simple/TShape/Moment-TShape/moment_tshape_window_gui.h"

#include "Beam/02-Mn-Simple/TShape/Moment-TShape/moment_tshape.h"
#include "Beam/02-Mn-Simple/TShape/flange_width_inputs_gui.h"
#include "catalog/window_registry_gui.h"
#include "frame/frame_texts.h"

namespace corvalen::MomentTShape {

namespace {

FrameSpec make_spec() {
  FrameSpec spec = tshape::section_design_spec(texts(), QStringLiteral("TShape.png"));
  for (const InputSpec& input :
       {InputSpec::field("hf").at_row(5), InputSpec::field("d").at_row(6), InputSpec::field("fy").at_row(7),
        InputSpec::field("fc").at_row(8), InputSpec::field("Es").at_row(9), InputSpec::option("rebar_mode").at_row(10),
        InputSpec::field("n").at_row(11), InputSpec::field("As").at_row(11), InputSpec::field("db").at_row(12),
        InputSpec::option("spiral_mode").at_row(13)})
    spec.inputs.push_back(input);
  return spec;
}

}  // namespace

TSectionEffectiveWidthGUI::TSectionEffectiveWidthGUI() : StandardFrame(make_spec()) {
  toggle_calculation_mode(0);
  toggle_rebar_mode(0);
}

void TSectionEffectiveWidthGUI::toggle_calculation_mode(int index) {
  tshape::show_flange_width_mode(*this, index);
  update_calculate_button();
}

void TSectionEffectiveWidthGUI::toggle_rebar_mode(int index) {
  const bool by_count = index == 0;
  set_input_visible("n", by_count);
  set_input_visible("db", by_count);
  set_input_visible("As", !by_count);
  update_calculate_button();
}

void TSectionEffectiveWidthGUI::on_option_changed(const QString& key, int index) {
  if (key == "calculation_mode") toggle_calculation_mode(index);
  if (key == "rebar_mode") toggle_rebar_mode(index);
}

Outcome<ResultSteps> TSectionEffectiveWidthGUI::compute(const FrameInputs& fields) {
  t_section_ = false;
  const Outcome<Inputs> in = read_moment_tshape_inputs(fields);
  if (!in) return in.failure();
  const Outcome<Numbers> numbers = compute_moment_tshape(in.value(), language());
  if (!numbers) return numbers.failure();
  t_section_ = numbers->t_section;
  return moment_tshape_rows(in.value(), numbers.value(), language());
}

void TSectionEffectiveWidthGUI::show_notices(const ResultSteps& steps) {
  StandardFrame::show_notices(steps);
  if (t_section_) message(MessageKind::information, frame_key::information_title, text("t_shape_message"));
}

void TSectionEffectiveWidthGUI::on_language_changed() {
  // The rows carry texts of the language they were calculated in: calculate them again.
  if (results_table_data()) calculate_button_pushed();
}

CORVALEN_REGISTER_WINDOW("Beam/02-Mn-Simple/TShape", "Moment-TShape", TSectionEffectiveWidthGUI)

}  // namespace corvalen::MomentTShape
