/*
 * Binds the input fields to the members of Inputs, hands them to calculate, and wraps the result
 * in a standard frame registered under kEntry.
 */
#include "Beam/02-Mn-Simple/Moment-Simple/moment_simple_window_gui.h"

#include "Beam/02-Mn-Simple/Moment-Simple/moment_simple.h"
#include "catalog/window_registry_gui.h"
#include "frame/calculator.h"

namespace corvalen::MomentSimple {

namespace {

// The same entry goes to the calculator and to the window registration, so both stay under one
// catalog path.
constexpr CatalogEntry kEntry{"Beam/02-Mn-Simple", "Moment-Simple"};

Calculator<Inputs> calculator() {
  Calculator<Inputs> c(kEntry, texts(), &calculate);
  // Es starts at 200000 MPa, so the field does not begin at the struct's 0.
  c.inputs = {field("b", &Inputs::b),
              field("d", &Inputs::d),
              field("d_bar", &Inputs::d_bar),
              field("n_bar", &Inputs::n_bar),
              field("fc", &Inputs::fc),
              field("fy", &Inputs::fy),
              field("Es", &Inputs::Es).prefilled("200000"),
              option("member_type", &Inputs::member_type),
              option("as_min_check", &Inputs::as_min_check)};
  return c;
}

}  // namespace

MnCalcGUI::MnCalcGUI(QWidget* parent)
    : StandardFrame(make_road(calculator()),
                    StandardLayout(QStringLiteral("BeamSection.png"), {row_count, {150, 200, 250, 100, 60, 80}, 850}),
                    parent) {}

CORVALEN_REGISTER_WINDOW(kEntry, MnCalcGUI)

}  // namespace corvalen::MomentSimple
