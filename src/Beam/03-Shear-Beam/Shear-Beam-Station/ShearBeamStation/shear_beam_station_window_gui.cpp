/*
 * Puts the section shear check into a window. calculator() joins the shared layout inputs with the
 * method choice and the inputs that belong to each method, window_layout() adapts the shared shear
 * layout to this longer form, and the constructor passes both to the frame.
 */
#include "Beam/03-Shear-Beam/Shear-Beam-Station/ShearBeamStation/shear_beam_station_window_gui.h"

#include "Beam/03-Shear-Beam/Shear-Beam-Station/ShearBeamStation/shear_beam_station.h"
#include "Beam/03-Shear-Beam/shear_layout_gui.h"
#include "catalog/window_registry_gui.h"
#include "frame/calculator.h"

namespace corvalen::ShearBeamStation {

namespace {

constexpr CatalogEntry kEntry{"Beam/03-Shear Beam/Shear-Beam Station", "ShearBeamStation"};

Calculator<Inputs> calculator() {
  const char* method = "method";
  constexpr int uniform_load = static_cast<int>(VuMethod::from_uniform_load);
  constexpr int direct = static_cast<int>(VuMethod::direct_input);
  // Has to stay the index of "Yes" in both include lists; swapping the items there would invert
  // the choice.
  constexpr int included = 0;  // "Yes"
  Calculator<Inputs> c(kEntry, texts(), &calculate);
  // The method decides what is shown, so Vu and the load inputs take turns. The include switches
  // decide only what is read: with "No", B_c or L_free stays without a value and the calculation
  // takes it as 0 mm.
  c.inputs =
      joined(shear_check::layout_inputs<Inputs>(),
             {option(method, &Inputs::method), field("Vu", &Inputs::Vu).shown_when(method, direct),
              field("wu", &Inputs::wu).shown_when(method, uniform_load),
              field("L", &Inputs::L).shown_when(method, uniform_load),
              option_switch<Inputs>("B_c_include").shown_when(method, uniform_load),
              field("B_c", &Inputs::B_c).shown_when(method, uniform_load).read_when("B_c_include", included),
              option_switch<Inputs>("L_free_include").shown_when(method, uniform_load),
              field("L_free", &Inputs::L_free).shown_when(method, uniform_load).read_when("L_free_include", included)});
  c.export_headers = ExportHeaders::current_language;
  return c;
}

StandardLayout window_layout() {
  StandardLayout l = shear_window_layout(QStringLiteral("BeamShear.png"), row_count);
  l.min_input_rows = 13;
  // Replaces the whole look, so the single settings below have to come after it.
  l.look = wide_scrolling_layout();
  l.look.input_spacing = 0;
  l.look.label_min_width = 100;
  l.look.editor_min_width = 150;
  l.look.extra_column_min_widths = {100, 150};
  l.look.editor_column_span = 3;
  l.look.button_column = 0;
  return l;
}

}  // namespace

ShearCalcGUI::ShearCalcGUI() : StandardFrame(make_road(calculator()), window_layout()) {}

CORVALEN_REGISTER_WINDOW(kEntry, ShearCalcGUI)

}  // namespace corvalen::ShearBeamStation
