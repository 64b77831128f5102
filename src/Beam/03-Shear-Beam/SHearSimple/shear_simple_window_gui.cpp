/*
 * Puts the shear check into a window: calculator() ties the texts, the calculation and the inputs
 * together, window_layout() sets the picture and table size, and the constructor hands both to the
 * frame. One catalog entry serves the calculator and the registration, so the two cannot drift
 * apart.
 */
#include "Beam/03-Shear-Beam/SHearSimple/shear_simple_window_gui.h"

#include "Beam/03-Shear-Beam/SHearSimple/shear_simple.h"
#include "Beam/03-Shear-Beam/shear_layout_gui.h"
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
  StandardLayout l = shear_window_layout(QStringLiteral("BeamShear.png"), row_count);
  l.min_input_rows = 10;
  return l;
}

}  // namespace

ShearCalcGUI::ShearCalcGUI() : StandardFrame(make_road(calculator()), window_layout()) {}

CORVALEN_REGISTER_WINDOW(kEntry, ShearCalcGUI)

}  // namespace corvalen::SHearSimple
