/*
 * Ties the required-steel computation to a standard window: calculator() binds the input ids and
 * option lists to Inputs and names calculate as the function to run, and the constructor adds the
 * picture and the table layout.
 */
#include "Beam/02-Mn-Simple/Beam-As_req/required_tension_steel_window_gui.h"

#include "Beam/02-Mn-Simple/Beam-As_req/required_tension_steel.h"
#include "catalog/window_registry_gui.h"
#include "frame/calculator.h"

namespace corvalen::BeamAsReq {

namespace {

constexpr CatalogEntry kEntry{"Beam/02-Mn-Simple", "Beam-As_req"};

Calculator<Inputs> calculator() {
  // The visibility rules below compare list positions, so the enumerators are cast to their
  // values, 0 and 1.
  constexpr int direct = static_cast<int>(LoadMethod::direct);
  constexpr int from_loads = static_cast<int>(LoadMethod::from_dead_and_live);
  Calculator<Inputs> c(kEntry, texts(), &calculate);
  // wu is shown for the direct method, wD and wL for the other. The prefilled Φ of 0.9 is just a
  // starting assumption, which the computation compares with the Φ it finds.
  c.inputs = {field("b", &Inputs::b), field("d", &Inputs::d), field("fc", &Inputs::fc), field("fy", &Inputs::fy),
              field("Es", &Inputs::Es).prefilled("200000"), field("Phi", &Inputs::Phi).prefilled("0.9"),
              field("db", &Inputs::db), field("L", &Inputs::L),
              field("wu", &Inputs::wu).shown_when("load_method", direct),
              // Dead and live loads may be 0.
              field("wD", &Inputs::wD).non_negative().shown_when("load_method", from_loads),
              field("wL", &Inputs::wL).non_negative().shown_when("load_method", from_loads),
              option("load_method", &Inputs::load_method), option("member_type", &Inputs::member_type)};
  c.export_headers = ExportHeaders::current_language;
  return c;
}

}  // namespace

// row_count gives the table its 15 rows, one for each enumerator.
AsReqCalcGUI::AsReqCalcGUI()
    : StandardFrame(make_road(calculator()),
                    StandardLayout(QStringLiteral("BeamSection.png"), {row_count, {150, 200, 250, 100, 60}, 800})) {}

CORVALEN_REGISTER_WINDOW(kEntry, AsReqCalcGUI)

}  // namespace corvalen::BeamAsReq
