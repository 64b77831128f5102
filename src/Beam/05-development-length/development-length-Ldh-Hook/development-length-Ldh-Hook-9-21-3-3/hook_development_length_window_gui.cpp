#include "Beam/05-development-length/development-length-Ldh-Hook/development-length-Ldh-Hook-9-21-3-3/hook_development_length_window_gui.h"

#include <algorithm>

#include "Beam/05-development-length/development-length-Ldh-Hook/development-length-Ldh-Hook-9-21-3-3/hook_development_length.h"
#include "catalog/window_registry_gui.h"

namespace corvalen::DevelopmentLengthLdhHook_9_21_3_3 {

HookDevelopmentLengthGUI::HookDevelopmentLengthGUI()
    : AnchorageFrame(anchorage::two_panel_spec(
          "Beam/05-development length/development length(Ldh-Hook)", texts(),
          {InputSpec::field("fy"), InputSpec::field("db"), InputSpec::field("fc"), InputSpec::option("psi_e"),
           InputSpec::option("psi_r"), InputSpec::option("psi_o"), InputSpec::option("psi_c"),
           InputSpec::option("bar_type"), InputSpec::option("hook_type")},
          row_count)) {}

Outcome<ResultSteps> HookDevelopmentLengthGUI::compute(const FrameInputs& in) {
  const Outcome<std::vector<double>> numbers = anchorage::read_numbers(in, {"fy", "db", "fc"});
  if (!numbers) return numbers.failure();
  Inputs calc;
  calc.fy = numbers.value()[0];
  calc.db = numbers.value()[1];
  calc.fc = numbers.value()[2];
  calc.psi_e_item = in.option_text("psi_e");
  calc.psi_r_item = in.option_text("psi_r");
  calc.psi_o_item = in.option_text("psi_o");
  calc.psi_c_index = in.option_index("psi_c") == 1 ? 1 : 0;
  calc.psi_c_item = in.option_text("psi_c");
  calc.bar_type = in.option_index("bar_type") == 1 ? 1 : 0;
  calc.hook_type = std::clamp(in.option_index("hook_type"), 0, 2);
  return hook_development_length_steps(calc, in.language);
}

CORVALEN_REGISTER_WINDOW("Beam/05-development length/development length(Ldh-Hook)",
                         "development length(Ldh-Hook)-9-21-3-3", HookDevelopmentLengthGUI)

}  // namespace corvalen::DevelopmentLengthLdhHook_9_21_3_3
