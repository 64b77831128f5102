#include "Beam/05-development-length/development-length-Ldc/development-length-Ldc-9-21-3-8-1/compression_development_length_window_gui.h"

#include "Beam/05-development-length/development-length-Ldc/development-length-Ldc-9-21-3-8-1/compression_development_length.h"
#include "catalog/window_registry_gui.h"

namespace corvalen::DevelopmentLengthLdc_9_21_3_8_1 {

CompressionDevelopmentLengthGUI::CompressionDevelopmentLengthGUI()
    : AnchorageFrame(anchorage::two_panel_spec(
          "Beam/05-development length/development length(Ldc)", texts(),
          {InputSpec::field("fy"), InputSpec::field("db"), InputSpec::field("fc"), InputSpec::option("psi_r")},
          row_count)) {}

Outcome<ResultSteps> CompressionDevelopmentLengthGUI::compute(const FrameInputs& in) {
  const Outcome<std::vector<double>> numbers = anchorage::read_numbers(in, {"fy", "db", "fc"});
  if (!numbers) return numbers.failure();
  const std::vector<double>& v = numbers.value();
  return compression_development_length_steps({v[0], v[1], v[2], in.option_text("psi_r")}, in.language);
}

CORVALEN_REGISTER_WINDOW("Beam/05-development length/development length(Ldc)",
                         "development length(Ldc)-9-21-3-8-1", CompressionDevelopmentLengthGUI)

}  // namespace corvalen::DevelopmentLengthLdc_9_21_3_8_1
