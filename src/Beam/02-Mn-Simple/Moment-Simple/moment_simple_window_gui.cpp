#include "Beam/02-Mn-Simple/Moment-Simple/moment_simple_window_gui.h"

#include "Beam/02-Mn-Simple/Moment-Simple/moment_simple.h"
#include "catalog/window_registry_gui.h"

namespace corvalen::MomentSimple {

FrameSpec moment_simple_spec() {
  FrameSpec spec;
  spec.folder_path = QStringLiteral("Beam/02-Mn-Simple");
  spec.texts = moment_simple_texts();
  spec.inputs = {InputSpec::field("b"),  InputSpec::field("d"),  InputSpec::field("d_bar"),
                 InputSpec::field("n_bar"), InputSpec::field("fc"), InputSpec::field("fy"),
                 InputSpec::field("Es", "200000"), InputSpec::option("member_type"),
                 InputSpec::option("as_min_check")};
  spec.guide_picture = QStringLiteral("BeamSection.png");
  spec.table = TableSpec{20, {150, 200, 250, 100, 60, 80}, 850};
  spec.compute = [](const FrameInputs& in) {
    MnInput input;
    input.b = in.number("b");
    input.d = in.number("d");
    input.d_bar = in.number("d_bar");
    input.n_bar = in.number("n_bar");
    input.fc = in.number("fc");
    input.fy = in.number("fy");
    input.Es = in.number("Es");
    input.member_type = in.option_text("member_type");
    input.apply_as_min = is_first_item(in.option_text("as_min_check"), QStringLiteral("as_min_check_combo"));
    return calculate_mn(input, in.language);
  };
  return spec;
}

MnCalcGUI::MnCalcGUI(QWidget* parent) : StandardFrame(moment_simple_spec(), parent) {}

}  // namespace corvalen::MomentSimple

namespace corvalen::MomentSimple {
CORVALEN_REGISTER_WINDOW("Beam/02-Mn-Simple", "Moment-Simple", MnCalcGUI)
}
