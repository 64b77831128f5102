#include "Beam/02-Mn-Simple/Beam-As_req/required_tension_steel_window_gui.h"

#include <QComboBox>

#include "Beam/02-Mn-Simple/Beam-As_req/required_tension_steel.h"
#include "catalog/window_registry_gui.h"
#include "base/frame_inputs.h"

namespace corvalen::BeamAsReq {

namespace {

const QString kLoadMethod = QStringLiteral("load_method");
const QString kMemberType = QStringLiteral("member_type");

Outcome<ResultSteps> compute(const FrameInputs& in) {
  Inputs x;
  x.b = in.number("b"), x.d = in.number("d"), x.fc = in.number("fc"), x.fy = in.number("fy");
  x.Es = in.number("Es"), x.Phi = in.number("Phi"), x.db = in.number("db"), x.L = in.number("L");
  x.load_method = in.option_text(kLoadMethod);
  x.member_type = in.option_text(kMemberType);
  // Hidden load fields are not read: they enter as 0.
  x.wu = in.number("wu"), x.wD = in.number("wD"), x.wL = in.number("wL");
  return as_req_steps(x, in.language);
}

FrameSpec make_spec() {
  FrameSpec s;
  s.folder_path = QStringLiteral("Beam/02-Mn-Simple");
  s.texts = texts();
  for (const char* key : {"b", "d", "fc", "fy"}) s.inputs.push_back(InputSpec::field(QString::fromLatin1(key)));
  s.inputs.push_back(InputSpec::field(QStringLiteral("Es"), QStringLiteral("200000")));
  s.inputs.push_back(InputSpec::field(QStringLiteral("Phi"), QStringLiteral("0.9")));
  for (const char* key : {"db", "L", "wu"}) s.inputs.push_back(InputSpec::field(QString::fromLatin1(key)));
  // Dead and live loads may be 0: the gate asks for numbers ≥ 0 (extra_gate).
  s.inputs.push_back(InputSpec::optional_field(QStringLiteral("wD")));
  s.inputs.push_back(InputSpec::optional_field(QStringLiteral("wL")));
  s.inputs.push_back(InputSpec::option(kLoadMethod));
  s.inputs.push_back(InputSpec::option(kMemberType));
  s.guide_picture = QStringLiteral("BeamSection.png");
  s.table = {15, {150, 200, 250, 100, 60}, 800};
  s.export_headers = ExportHeaders::current_language;
  s.compute = compute;
  return s;
}

bool non_negative(const InputNumber& x) { return x.is_number() && x.value >= 0.0; }

}  // namespace

AsReqCalcGUI::AsReqCalcGUI() : StandardFrame(make_spec()) { update_load_inputs(); }

void AsReqCalcGUI::update_load_inputs() {
  const bool direct = is_direct_method(option(kLoadMethod)->currentText());
  set_input_visible(QStringLiteral("wu"), direct);
  set_input_visible(QStringLiteral("wD"), !direct);
  set_input_visible(QStringLiteral("wL"), !direct);
  update_calculate_button();
}

bool AsReqCalcGUI::extra_gate(const FrameInputs& in) const {
  if (is_direct_method(in.option_text(kLoadMethod))) return true;
  return non_negative(in.input(QStringLiteral("wD"))) && non_negative(in.input(QStringLiteral("wL")));
}

void AsReqCalcGUI::on_option_changed(const QString& key, int) {
  if (key == kLoadMethod) update_load_inputs();
}

CORVALEN_REGISTER_WINDOW("Beam/02-Mn-Simple", "Beam-As_req", AsReqCalcGUI)

}  // namespace corvalen::BeamAsReq
