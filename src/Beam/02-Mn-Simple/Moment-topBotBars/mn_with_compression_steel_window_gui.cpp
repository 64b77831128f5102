#include "Beam/02-Mn-Simple/Moment-topBotBars/mn_with_compression_steel_window_gui.h"

#include "Beam/02-Mn-Simple/Moment-topBotBars/mn_with_compression_steel.h"
#include "catalog/window_registry_gui.h"
#include "base/frame_inputs.h"

namespace corvalen::MomentTopBotBars {

namespace {

Outcome<ResultSteps> compute(const FrameInputs& in) {
  Inputs x;
  x.b = in.number("b"), x.d = in.number("d"), x.d_prime = in.number("d_prime");
  x.d_bar = in.number("d_bar"), x.n_bar = in.number("n_bar");
  x.d_bar_prime = in.number("d_bar_prime"), x.n_bar_prime = in.number("n_bar_prime");
  x.fc = in.number("fc"), x.fy = in.number("fy"), x.Es = in.number("Es");
  return mn_steps(x, in.language);
}

FrameSpec make_spec() {
  FrameSpec s;
  s.folder_path = QStringLiteral("Beam/02-Mn-Simple");
  s.texts = texts();
  for (const char* key : {"b", "d", "d_prime", "d_bar", "n_bar", "d_bar_prime", "n_bar_prime", "fc", "fy"})
    s.inputs.push_back(InputSpec::field(QString::fromLatin1(key)));
  s.inputs.push_back(InputSpec::field(QStringLiteral("Es"), QStringLiteral("200000")));
  s.guide_picture = QStringLiteral("Beam-topBot.png");
  s.table = {14, {150, 200, 250, 100, 60}, 800};
  s.export_headers = ExportHeaders::current_language;
  s.min_input_rows = 12;
  s.compute = compute;
  return s;
}

}  // namespace

MnCalcWithCompressionGUI::MnCalcWithCompressionGUI() : StandardFrame(make_spec()) {}

CORVALEN_REGISTER_WINDOW("Beam/02-Mn-Simple", "Moment-topBotBars", MnCalcWithCompressionGUI)

}  // namespace corvalen::MomentTopBotBars
