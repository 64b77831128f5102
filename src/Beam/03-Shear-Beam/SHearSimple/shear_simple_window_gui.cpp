#include "Beam/03-Shear-Beam/SHearSimple/shear_simple_window_gui.h"

#include "Beam/03-Shear-Beam/SHearSimple/shear_simple.h"
#include "catalog/window_registry_gui.h"
#include "frame/calculator.h"

namespace corvalen::SHearSimple {

namespace {

constexpr CatalogEntry kEntry{"Beam/03-Shear Beam", "SHearSimple"};

Calculator<Inputs> calculator() {
  Calculator<Inputs> c(kEntry, texts(), &calculate);
  c.inputs = joined(shear_check::layout_inputs<Inputs>(), {field("Vu", &Inputs::Vu)});
  c.export_headers = ExportHeaders::current_language;
  return c;
}

StandardLayout window_layout() {
  StandardLayout l;
  l.guide_picture = QStringLiteral("BeamShear.png");
  l.table = {row_count, {150, 200, 250, 100, 60, 200}, 800};
  l.min_input_rows = 10;
  return l;
}

}  // namespace

ShearCalcGUI::ShearCalcGUI() : StandardFrame(make_road(calculator()), window_layout()) {}

CORVALEN_REGISTER_WINDOW(kEntry, ShearCalcGUI)

}  // namespace corvalen::SHearSimple
