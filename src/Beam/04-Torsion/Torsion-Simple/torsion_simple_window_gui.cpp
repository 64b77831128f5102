#include "Beam/04-Torsion/Torsion-Simple/torsion_simple_window_gui.h"

#include "Beam/04-Torsion/Torsion-Simple/torsion_simple.h"
#include "catalog/window_registry_gui.h"
#include "frame/frame_texts.h"

namespace corvalen::TorsionSimple {

namespace {

FrameSpec torsion_simple_spec() {
  FrameSpec spec;
  spec.folder_path = QStringLiteral("Beam/04-Torsion");
  spec.texts = texts();
  for (const char* key : {"b", "h", "S", "fyt", "Cover", "ds", "fy", "fc", "db", "n", "Tu", "d", "Vu"})
    spec.inputs.push_back(InputSpec::field(QString::fromLatin1(key)));
  spec.guide_picture = QStringLiteral("BeamTorsion.png");
  spec.table = TableSpec{kRowCount, {150, 200, 250, 100, 60, 100, 200}, 800};
  spec.export_headers = ExportHeaders::current_language;
  spec.layout_options.window_width = 1600;
  spec.layout_options.window_height = 800;
  spec.layout_options.panel_min_widths = {550, 350, 450};
  spec.layout_options.scrolling_panels = true;
  spec.layout_options.label_min_width = 300;
  spec.layout_options.editor_min_width = 250;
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

void TorsionCalcGUI::show_failure(const Failure& failure) {
  // A section without a stirrup core is refused in words of its own, not as a calculation error.
  if (failure.message == text("error_no_stirrup_core")) {
    message(MessageKind::critical, frame_key::error_title, failure.message);
    show_error_row(failure.message);
    update_calculate_button();
    return;
  }
  StandardFrame::show_failure(failure);
}

CORVALEN_REGISTER_WINDOW("Beam/04-Torsion", "Torsion-Simple", TorsionCalcGUI)

}  // namespace corvalen::TorsionSimple
