/*
 * Puts the axial capacity calculation behind a StandardFrame window. calculator() ties each input
 * key to a member of Inputs and hands over the texts and calculate; the constructor makes a road
 * from it and asks for a table that starts with row_count rows.
 */
#include "Column/01-Compression-Pure/Compression/axial_load_capacity_window_gui.h"

#include "Column/01-Compression-Pure/Compression/axial_load_capacity.h"
#include "Column/01-Compression-Pure/axial_column_layout_gui.h"
#include "Column/column_window_rules.h"
#include "catalog/window_registry_gui.h"

namespace corvalen::Compression {

namespace {

constexpr CatalogEntry kEntry{"Column/01-Compression-Pure", "Compression"};

Calculator<Inputs, formulas::AxialLoad> calculator() {
  Calculator<Inputs, formulas::AxialLoad> c(kEntry, texts(), &calculate);
  c.inputs = {field("fc", &Inputs::fc), field("fy", &Inputs::fy), field("b", &Inputs::b),
              field("h", &Inputs::h),   field("n", &Inputs::n),   field("db", &Inputs::db),
              option("column_type", &Inputs::column_type)};
  // Runs last, so the shared column rules receive a calculator whose inputs are already listed.
  column_window::apply_window_rules(c);
  return c;
}

}  // namespace

AxialLoadGUI::AxialLoadGUI(QWidget* parent)
    : StandardFrame(make_road(calculator()), axial_column::window_layout(row_count), parent) {}

CORVALEN_REGISTER_WINDOW(kEntry, AxialLoadGUI)

}  // namespace corvalen::Compression
