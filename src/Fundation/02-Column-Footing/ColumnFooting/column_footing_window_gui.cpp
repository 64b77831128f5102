/*
 * Describes the calculator's window as data and leaves the running of it to TableFrame.
 * calculator() ties the input fields, the calculate function and the drawing button together,
 * while window_layout() gives sizes and tabs; the constructor hands both to the base class. Both
 * use kResults, so the results table is described only once.
 */
#include "Fundation/02-Column-Footing/ColumnFooting/column_footing_window_gui.h"

#include "Fundation/02-Column-Footing/ColumnFooting/column_footing.h"
#include "Fundation/02-Column-Footing/ColumnFooting/footing_view_dialog_gui.h"
#include "catalog/window_registry_gui.h"

namespace corvalen::ColumnFooting {

namespace {

constexpr CatalogEntry kEntry{"Fundation/02-Column Footing", "ColumnFooting"};

// One width for each of the six headers in design_table_headers, 1250 in total.
const std::vector<ResultTab> kResults = {
    {"tab_design_results", "design_table_headers", {200, 280, 400, 120, 100, 150}},
};

Calculator<Inputs, TabulatedResult<View>> calculator() {
  // The prefilled texts repeat the default values in Inputs; change both together or the window
  // and a default Inputs will disagree.
  auto c = table_calculator(kEntry, texts(), &calculate, kResults);
  c.inputs = {field("qa_kn_m2", &Inputs::qa_kn_m2).prefilled("150"),
              field("Depth_foundation_m", &Inputs::Depth_foundation_m).prefilled("1.5"),
              field("gamma_s_kn_m3", &Inputs::gamma_s_kn_m3).prefilled("20"),
              field("col_w_m", &Inputs::col_w_m).prefilled("0.4"),
              field("col_d_m", &Inputs::col_d_m).prefilled("0.4"),
              field("footing_l_m", &Inputs::footing_l_m).prefilled("2.0"),
              field("footing_w_m", &Inputs::footing_w_m).prefilled("2.0"),
              field("hf_m", &Inputs::hf_m).prefilled("0.45"),
              field("d_m", &Inputs::d_m).prefilled("0.35"),
              field("D_L_kn", &Inputs::D_L_kn).prefilled("500"),
              field("L_L_kn", &Inputs::L_L_kn).prefilled("300"),
              field("fc_p", &Inputs::fc_p).prefilled("25"),
              field("fy", &Inputs::fy).prefilled("400"),
              field("db_long_mm", &Inputs::db_long_mm).prefilled("16"),
              field("db_short_mm", &Inputs::db_short_mm).prefilled("16"),
              option("col_type", &Inputs::col_type)};
  // The button opens the plan dialog with a View, the type that the calculation's tabulated result
  // carries.
  c.views = {view("view_button", &open_drawing<FootingViewDialog, View>)};
  return c;
}

TableLayout window_layout() {
  TableLayout l;
  l.geometry = {10, 50, 1400, 800};
  l.inputs_min_width = 500;
  l.results_min_width = 850;
  // The single input tab is paired with qa_kn_m2, the first field in the calculator's list.
  l.input_tabs = {{"tab_design_inputs", "qa_kn_m2"}};
  l.results = kResults;
  return l;
}

}  // namespace

ColumnFootingGUI::ColumnFootingGUI(QWidget* parent) : TableFrame(calculator(), window_layout(), parent) {}

CORVALEN_REGISTER_WINDOW(kEntry, ColumnFootingGUI)

}  // namespace corvalen::ColumnFooting
