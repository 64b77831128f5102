#include "Beam/03-Shear-Beam/Shear-Beam-Station/ShearBeamStation/shear_beam_station_window_gui.h"

#include <QComboBox>

#include "Beam/03-Shear-Beam/Shear-Beam-Station/ShearBeamStation/shear_beam_station.h"
#include "catalog/window_registry_gui.h"
#include "frame/frame_spec_pieces_gui.h"

namespace corvalen::ShearBeamStation {

namespace {

const QString kMethod = QStringLiteral("method");
const QString kBcInclude = QStringLiteral("B_c_include");
const QString kLfreeInclude = QStringLiteral("L_free_include");
const QStringList kUniformLoadInputs{"wu", "L", "B_c_include", "B_c", "L_free_include", "L_free"};

FrameSpec make_spec() {
  FrameSpec spec;
  spec.folder_path = QStringLiteral("Beam/03-Shear Beam/Shear-Beam Station");
  spec.texts = texts();
  spec.inputs = input_fields({"b", "d", "fc", "fy", "n", "ds", "S"});
  spec.inputs.push_back(InputSpec::option(kMethod));
  spec.inputs.push_back(InputSpec::field("Vu"));
  spec.inputs.push_back(InputSpec::field("wu"));
  spec.inputs.push_back(InputSpec::field("L"));
  spec.inputs.push_back(InputSpec::option(kBcInclude));
  spec.inputs.push_back(InputSpec::optional_field("B_c"));
  spec.inputs.push_back(InputSpec::option(kLfreeInclude));
  spec.inputs.push_back(InputSpec::optional_field("L_free"));
  spec.guide_picture = QStringLiteral("BeamShear.png");
  spec.table = {17, {150, 200, 250, 100, 60, 200}, 800};
  spec.export_headers = ExportHeaders::current_language;
  spec.min_input_rows = 13;
  spec.layout_options = wide_scrolling_layout();
  spec.layout_options.input_spacing = 0;
  spec.layout_options.label_min_width = 100;
  spec.layout_options.editor_min_width = 150;
  spec.layout_options.extra_column_min_widths = {100, 150};
  spec.layout_options.editor_column_span = 3;
  spec.layout_options.button_column = 0;
  return spec;
}

}  // namespace

ShearCalcGUI::ShearCalcGUI() : StandardFrame(make_spec()) { update_visibility(); }

bool ShearCalcGUI::direct_input() const {
  return option(kMethod)->currentText() == text_list(kMethod + QStringLiteral("_combo")).value(1);
}

bool ShearCalcGUI::included(const QString& key) const {
  const QString include = key + QStringLiteral("_include");
  return option(include)->currentText() == text_list(include + QStringLiteral("_combo")).value(0);
}

void ShearCalcGUI::update_visibility() {
  const bool direct = direct_input();
  set_input_visible(QStringLiteral("Vu"), direct);
  for (const QString& key : kUniformLoadInputs) set_input_visible(key, !direct);
  update_calculate_button();
}

bool ShearCalcGUI::input_read(const QString& key) const {
  if (key == QLatin1String("B_c") || key == QLatin1String("L_free"))
    return StandardFrame::input_read(key) && included(key);
  return StandardFrame::input_read(key);
}

bool ShearCalcGUI::extra_gate(const FrameInputs& in) const {
  if (direct_input()) return true;
  for (const char* key : {"B_c", "L_free"})
    if (in.has_field(key) && !in.input(key).is_positive()) return false;
  return true;
}

void ShearCalcGUI::on_option_changed(const QString& key, int) {
  if (key == kMethod) update_visibility();
}

void ShearCalcGUI::on_language_changed() { update_visibility(); }

Outcome<ResultSteps> ShearCalcGUI::compute(const FrameInputs& in) {
  Inputs inputs;
  inputs.layout = {in.number("b"), in.number("d"), in.number("fc"), in.number("fy"),
                   in.number("n"), in.number("ds"), in.number("S")};
  inputs.method = direct_input() ? VuMethod::direct_input : VuMethod::from_uniform_load;
  inputs.Vu = in.number("Vu");
  inputs.wu = in.number("wu");
  inputs.L = in.number("L");
  if (in.has_field("B_c")) inputs.B_c = in.number("B_c");
  if (in.has_field("L_free")) inputs.L_free = in.number("L_free");
  return calculate_shear(inputs, in.language);
}

CORVALEN_REGISTER_WINDOW("Beam/03-Shear Beam/Shear-Beam Station", "ShearBeamStation", ShearCalcGUI)

}  // namespace corvalen::ShearBeamStation
