/*
 * Declares the tension development-length window as data: which input fills which Inputs field,
 * when it shows, and which function calculates. The constructor turns that declaration into a
 * frame, and the registration ties the window class to its catalog entry.
 */
#include "Beam/05-development-length/development-length-Ld/development-length-9-21-3-2/tension_development_length_window_gui.h"

#include "Beam/05-development-length/development-length-Ld/development-length-9-21-3-2/tension_development_length.h"
#include "Beam/anchorage_declaration.h"
#include "Beam/anchorage_layout_gui.h"
#include "catalog/window_registry_gui.h"

namespace corvalen::DevelopmentLength_9_21_3_2 {

namespace {

constexpr CatalogEntry kEntry{"Beam/05-development length/development length(Ld)", "development length-9-21-3-2"};

Calculator<Inputs> calculator() {
  const char* ktr = "ktr_option";
  // Index of the formula item in ktr_option_combo; it must change with that list's order.
  constexpr int by_formula = 1;
  Calculator<Inputs> c(kEntry, texts(), &calculate);
  // option_text stores the item's text, which carries the factor, while option stores only its
  // index; ds, n_s, S and n show just for the formula.
  c.inputs =
      joined(anchorage::bar_inputs<Inputs>(),
             {option_text("psi_t", &Inputs::psi_t_item), option_text("psi_e", &Inputs::psi_e_item),
              option_text("psi_s", &Inputs::psi_s_item), option_text("psi_g", &Inputs::psi_g_item),
              option(ktr, &Inputs::ktr_option), field("ds", &Inputs::ds).shown_when(ktr, by_formula),
              field("n_s", &Inputs::n_s).shown_when(ktr, by_formula),
              field("S", &Inputs::S).shown_when(ktr, by_formula), field("n", &Inputs::n).shown_when(ktr, by_formula),
              field("db_space", &Inputs::db_space), field("db_cover", &Inputs::db_cover)});
  anchorage::share_rules(c);
  return c;
}

}  // namespace

DevelopmentLengthGUI::DevelopmentLengthGUI()
    : StandardFrame(make_road(calculator()), anchorage::two_panel_layout(row_count)) {}

CORVALEN_REGISTER_WINDOW(kEntry, DevelopmentLengthGUI)

}  // namespace corvalen::DevelopmentLength_9_21_3_2
