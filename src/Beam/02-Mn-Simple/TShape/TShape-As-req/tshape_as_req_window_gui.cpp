#include "Beam/02-Mn-Simple/TShape/TShape-As-req/tshape_as_req_window_gui.h"

#include "Beam/02-Mn-Simple/TShape/TShape-As-req/tshape_as_req.h"
#include "catalog/window_registry_gui.h"

namespace corvalen::TShapeAsReq {

namespace {

constexpr CatalogEntry kEntry{"Beam/02-Mn-Simple/TShape", "TShape-As-req"};

Calculator<Inputs> calculator() {
  Calculator<Inputs> c(kEntry, texts(), &calculate);
  c.inputs = inputs();
  tshape::share_rules(c);
  // A pressed Calculate that fails only empties the table; a language switch that cannot
  // calculate the kept result again says so, since the result the user had disappears.
  c.failure_box = FailureBox::none;
  return c;
}

}  // namespace

TSectionRebarCalculationGUI::TSectionRebarCalculationGUI()
    : StandardFrame(make_road(calculator()), StandardLayout(QStringLiteral("BeamSection.png"), {})) {}

CORVALEN_REGISTER_WINDOW(kEntry, TSectionRebarCalculationGUI)

}  // namespace corvalen::TShapeAsReq
