/*
 * Describes the calculator's window as data for the table frame: which input fills which member of
 * Inputs, when it is visible, which tabs exist and what the view button opens. calculator() ties
 * these fields to calculate() and the text table, window_layout() arranges the tabs, and the
 * constructor passes both to the base class, which does the rest.
 */
#include "Fundation/01-Wall-Footings/WallFoothing/wall_footing_window_gui.h"

#include "Fundation/01-Wall-Footings/WallFoothing/footing_dialog_gui.h"
#include "Fundation/01-Wall-Footings/WallFoothing/wall_footing.h"
#include "catalog/window_registry_gui.h"

namespace corvalen::WallFoothing {

namespace {

// Shared by the calculator and the registration below, so the two cannot disagree.
constexpr CatalogEntry kEntry{"Fundation/01-Wall Footings", "WallFoothing"};

// The design table may show inf where the section cannot carry the moment (As, and As_final's
// comparison with it).
const std::vector<ResultTab> kResults = {
    {"tab_design_results", "design_table_headers", {150, 250, 350}, {}, {"As", "As_final"}},
    {"tab_ld_results", "ld_table_headers", {150, 250, 300}},
};

Calculator<Inputs, TabulatedResult<View>> calculator() {
  const char* ktr = "ktr_option";
  // Position of the formula item in the ktr_option_combo text list, counted from 0; reordering
  // that list would show the four dependent fields for the wrong choice.
  constexpr int by_formula = 1;
  auto c = table_calculator(kEntry, texts(), &calculate, kResults);
  // Any number passes the gate: the design itself refuses what it cannot design.
  c.inputs = {field("a", &Inputs::a).any_number(),
              field("D_L", &Inputs::D_L).any_number(),
              field("L_L", &Inputs::L_L).any_number(),
              field("qa", &Inputs::qa).any_number(),
              field("gamma_soil", &Inputs::gamma_soil).any_number(),
              field("fc", &Inputs::fc).any_number(),
              field("fy", &Inputs::fy).any_number(),
              field("gamma_c", &Inputs::gamma_c).prefilled("25").any_number(),
              field("te", &Inputs::te).any_number(),
              field("S_f", &Inputs::S_f).any_number(),
              field("d", &Inputs::d).any_number(),
              field("db", &Inputs::db).any_number(),
              factor_option("psi_t", &Inputs::psi_t),
              factor_option("psi_e", &Inputs::psi_e),
              factor_option("psi_s", &Inputs::psi_s),
              factor_option("psi_g", &Inputs::psi_g),
              option(ktr, &Inputs::ktr_option),
              field("ds", &Inputs::ds).any_number().shown_when(ktr, by_formula),
              field("n_s", &Inputs::n_s).any_number().shown_when(ktr, by_formula),
              field("S", &Inputs::S).any_number().shown_when(ktr, by_formula),
              field("n", &Inputs::n).any_number().shown_when(ktr, by_formula),
              field("db_cover", &Inputs::db_cover).any_number()};
  c.views = {view("view_button", &open_drawing<FootingDialog, View>)};
  return c;
}

TableLayout window_layout() {
  TableLayout l;
  // Each tab is paired with the name of a field: "a" is the first input in calculator(), "psi_t"
  // the first of the development-length ones. Keep this in step when inputs are reordered.
  l.input_tabs = {{"tab_design_inputs", "a"}, {"tab_ld_inputs", "psi_t"}};
  l.results = kResults;
  return l;
}

}  // namespace

WallFootingGUI::WallFootingGUI(QWidget* parent) : TableFrame(calculator(), window_layout(), parent) {}

CORVALEN_REGISTER_WINDOW(kEntry, WallFootingGUI)

}  // namespace corvalen::WallFoothing
