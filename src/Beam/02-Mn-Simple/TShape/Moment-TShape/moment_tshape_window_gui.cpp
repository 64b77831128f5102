/*
 * Wires calculate, its texts and its inputs into one Calculator with the rules the T-section
 * calculators share, builds a standard frame from it, and registers the window under the same
 * catalog entry the Calculator carries.
 */
#include "Beam/02-Mn-Simple/TShape/Moment-TShape/moment_tshape_window_gui.h"

#include "Beam/02-Mn-Simple/TShape/Moment-TShape/moment_tshape.h"
#include "catalog/window_registry_gui.h"

namespace corvalen::MomentTShape {

namespace {

constexpr CatalogEntry kEntry{"Beam/02-Mn-Simple/TShape", "Moment-TShape"};

Calculator<Inputs> calculator() {
  Calculator<Inputs> c(kEntry, texts(), &calculate);
  c.inputs = inputs();
  tshape::share_rules(c);
  return c;
}

}  // namespace

TSectionEffectiveWidthGUI::TSectionEffectiveWidthGUI()
    : StandardFrame(make_road(calculator()), StandardLayout(QStringLiteral("TShape.png"), {})) {}

CORVALEN_REGISTER_WINDOW(kEntry, TSectionEffectiveWidthGUI)

}  // namespace corvalen::MomentTShape
