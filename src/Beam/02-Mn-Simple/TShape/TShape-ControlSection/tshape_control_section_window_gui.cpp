#include "Beam/02-Mn-Simple/TShape/TShape-ControlSection/tshape_control_section_window_gui.h"

#include "Beam/02-Mn-Simple/TShape/TShape-ControlSection/tshape_control_section.h"
#include "catalog/window_registry_gui.h"

namespace corvalen::TShapeControlSection {

namespace {

FrameSpec make_spec() {
  FrameSpec spec;
  spec.folder_path = QStringLiteral("Beam/02-Mn-Simple/TShape");
  spec.texts = texts();
  spec.inputs = {InputSpec::field("bw"), InputSpec::field("Sw"), InputSpec::field("Ln"), InputSpec::field("hf"),
                 InputSpec::option("beam_type")};
  spec.guide_picture = QStringLiteral("BeamSection.png");
  spec.table.initial_rows = 5;
  // The rows are never recalculated on a switch, but the sheet is headed in the window's language.
  spec.export_headers = ExportHeaders::current_language;
  spec.compute = [](const FrameInputs& in) {
    return calculate_effective_width({in.number("bw"), in.number("Sw"), in.number("Ln"), in.number("hf"),
                                      formulas::flange_beam_type(in.option_text("beam_type"))});
  };
  return spec;
}

}  // namespace

TSectionEffectiveWidthGUI::TSectionEffectiveWidthGUI() : StandardFrame(make_spec()) {}

CORVALEN_REGISTER_WINDOW("Beam/02-Mn-Simple/TShape", "TShape-ControlSection", TSectionEffectiveWidthGUI)

}  // namespace corvalen::TShapeControlSection
