#include "Beam/04-Torsion/Torsion-Simple/torsion_simple_window_gui.h"

#include "Beam/04-Torsion/Torsion-Simple/torsion_simple.h"
#include "catalog/window_registry_gui.h"
#include "frame/frame_spec_pieces_gui.h"

namespace corvalen::TorsionSimple {

namespace {

FrameSpec torsion_simple_spec() {
  FrameSpec spec;
  spec.folder_path = QStringLiteral("Beam/04-Torsion");
  spec.texts = texts();
  spec.inputs = input_fields({"b", "h", "S", "fyt", "Cover", "ds", "fy", "fc", "db", "n", "Tu", "d", "Vu"});
  spec.guide_picture = QStringLiteral("BeamTorsion.png");
  spec.table = TableSpec{kRowCount, {150, 200, 250, 100, 60, 100, 200}, 800};
  spec.export_headers = ExportHeaders::current_language;
  spec.layout_options = wide_scrolling_layout();
  spec.refusal_keys = QStringList{QStringLiteral("error_no_stirrup_core")};
  spec.compute = [](const FrameInputs& in) {
    Inputs input;
    input.b = in.number("b");
    input.h = in.number("h");
    input.S = in.number("S");
    input.fyt = in.number("fyt");
    input.Cover = in.number("Cover");
    input.ds = in.number("ds");
    input.fy = in.number("fy");
    input.fc = in.number("fc");
    input.db = in.number("db");
    input.n = in.number("n");
    input.Tu = in.number("Tu");
    input.d = in.number("d");
    input.Vu = in.number("Vu");
    return calculate_torsion(input, in.language);
  };
  return spec;
}

}  // namespace

TorsionCalcGUI::TorsionCalcGUI(QWidget* parent) : StandardFrame(torsion_simple_spec(), parent) {}

CORVALEN_REGISTER_WINDOW("Beam/04-Torsion", "Torsion-Simple", TorsionCalcGUI)

}  // namespace corvalen::TorsionSimple
