/*
 * Assembles the bearing wall window from a calculator and a table layout, both handed to the table
 * frame. The calculator ties each field to an Inputs member, runs calculate and opens the section
 * dialog on the payload.
 */
#include "Wall/01-Bearing-Wall/BearingWall/bearing_wall_window_gui.h"

#include "Wall/01-Bearing-Wall/BearingWall/bearing_wall.h"
#include "Wall/01-Bearing-Wall/BearingWall/wall_section_dialog_gui.h"
#include "catalog/window_registry_gui.h"

namespace corvalen::BearingWall {

namespace {

constexpr CatalogEntry kEntry{"Wall/01-Bearing Wall", "BearingWall"};

// One table without a tab; its sheet keeps one name in both languages.
const std::vector<ResultTab> kResults = {{"", "table_headers", {150, 250, 350}, "sheet_name"}};

Calculator<Inputs, TabulatedResult<View>> calculator() {
  auto c = table_calculator(kEntry, texts(), &calculate, kResults);
  // P_L is marked non-negative to match admitted, which accepts a live load of 0. K is a choice
  // whose item text carries the factor.
  c.inputs = {field("Lc", &Inputs::Lc),   field("Lw", &Inputs::Lw),
              field("t", &Inputs::t),     field("fc", &Inputs::fc),
              field("fy", &Inputs::fy),   field("P_d", &Inputs::P_d),
              field("P_L", &Inputs::P_L).non_negative(),
              factor_option("K", &Inputs::K),
              field("db", &Inputs::db),   field("ds", &Inputs::ds)};
  c.views = {view("view_button", &open_drawing<WallSectionDialog, View>)};
  return c;
}

TableLayout window_layout() {
  TableLayout l;
  // The same kResults goes to the calculator and the layout, so both describe one table.
  l.results = kResults;
  l.results_tabbed = false;
  return l;
}

}  // namespace

BearingWallGUI::BearingWallGUI(QWidget* parent) : TableFrame(calculator(), window_layout(), parent) {}

CORVALEN_REGISTER_WINDOW(kEntry, BearingWallGUI)

}  // namespace corvalen::BearingWall
