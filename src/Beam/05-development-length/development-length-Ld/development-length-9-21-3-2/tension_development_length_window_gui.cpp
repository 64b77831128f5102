#include "Beam/05-development-length/development-length-Ld/development-length-9-21-3-2/tension_development_length_window_gui.h"

#include "Beam/05-development-length/development-length-Ld/development-length-9-21-3-2/tension_development_length.h"
#include "catalog/window_registry_gui.h"

namespace corvalen::DevelopmentLength_9_21_3_2 {

namespace {

const QStringList kKtrInputs = {"ds", "n_s", "S", "n"};

FrameSpec make_spec() {
  return anchorage::two_panel_spec(
      "Beam/05-development length/development length(Ld)", texts(),
      {InputSpec::field("fy"), InputSpec::field("db"), InputSpec::field("fc"), InputSpec::option("psi_t"),
       InputSpec::option("psi_e"), InputSpec::option("psi_s"), InputSpec::option("psi_g"),
       InputSpec::option("ktr_option"), InputSpec::field("ds"), InputSpec::field("n_s"), InputSpec::field("S"),
       InputSpec::field("n"), InputSpec::field("db_space"), InputSpec::field("db_cover")},
      row_count);
}

}  // namespace

DevelopmentLengthGUI::DevelopmentLengthGUI() : AnchorageFrame(make_spec(), {"ktr_option", kKtrInputs}) {}

void DevelopmentLengthGUI::toggle_ktr_inputs(int index) { show_for_second_item(kKtrInputs, index); }

Outcome<ResultSteps> DevelopmentLengthGUI::compute(const FrameInputs& in) {
  Inputs calc;
  calc.ktr_option = in.option_index("ktr_option") == 1 ? 1 : 0;
  const Outcome<std::vector<double>> numbers = read_shown_numbers(in, {"fy", "db", "fc", "db_space", "db_cover"});
  if (!numbers) return numbers.failure();
  const std::vector<double>& v = numbers.value();
  calc.fy = v[0];
  calc.db = v[1];
  calc.fc = v[2];
  calc.db_space = v[3];
  calc.db_cover = v[4];
  if (calc.ktr_option == 1) {
    calc.ds = v[5];
    calc.n_s = v[6];
    calc.S = v[7];
    calc.n = v[8];
  }
  calc.psi_t_item = in.option_text("psi_t");
  calc.psi_e_item = in.option_text("psi_e");
  calc.psi_s_item = in.option_text("psi_s");
  calc.psi_g_item = in.option_text("psi_g");
  return development_length_steps(calc, in.language);
}

CORVALEN_REGISTER_WINDOW("Beam/05-development length/development length(Ld)", "development length-9-21-3-2",
                         DevelopmentLengthGUI)

}  // namespace corvalen::DevelopmentLength_9_21_3_2
