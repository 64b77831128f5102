#include "Beam/03-Shear-Beam/SHearSimple/shear_simple_window_gui.h"

#include "Beam/03-Shear-Beam/SHearSimple/shear_simple.h"
#include "catalog/window_registry_gui.h"
#include "frame/frame_spec_pieces_gui.h"

namespace corvalen::SHearSimple {

namespace {

FrameSpec make_spec() {
  FrameSpec spec;
  spec.folder_path = QStringLiteral("Beam/03-Shear Beam");
  spec.texts = texts();
  spec.inputs = input_fields({"b", "d", "fc", "fy", "n", "ds", "S", "Vu"});
  spec.guide_picture = QStringLiteral("BeamShear.png");
  spec.table = {15, {150, 200, 250, 100, 60, 200}, 800};
  spec.export_headers = ExportHeaders::current_language;
  spec.min_input_rows = 10;
  spec.compute = [](const FrameInputs& in) {
    const Inputs inputs{{in.number("b"), in.number("d"), in.number("fc"), in.number("fy"), in.number("n"),
                         in.number("ds"), in.number("S")},
                        in.number("Vu")};
    return calculate_shear(inputs, in.language);
  };
  return spec;
}

}  // namespace

ShearCalcGUI::ShearCalcGUI() : StandardFrame(make_spec()) {}

CORVALEN_REGISTER_WINDOW("Beam/03-Shear Beam", "SHearSimple", ShearCalcGUI)

}  // namespace corvalen::SHearSimple
