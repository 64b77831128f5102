/*
 * Connects the section area calculation to its window. calculator() pairs input keys with members
 * of Inputs and names calculate as the function to run, and the constructor turns the result into
 * a road for StandardFrame. The same kEntry identifies both the calculator and the registered
 * window.
 */
#include "Column/01-Compression-Pure/Ag-CompressionOnly/column_section_area_window_gui.h"

#include "Column/01-Compression-Pure/Ag-CompressionOnly/column_section_area.h"
#include "Column/01-Compression-Pure/axial_column_layout_gui.h"
#include "Column/column_window_rules.h"
#include "catalog/window_registry_gui.h"

namespace corvalen::AgCompressionOnly {

namespace {

constexpr CatalogEntry kEntry{"Column/01-Compression-Pure", "Ag-CompressionOnly"};

Calculator<Inputs, SectionArea> calculator() {
  Calculator<Inputs, SectionArea> c(kEntry, texts(), &calculate);
  c.inputs = {field("fc", &Inputs::fc), field("fy", &Inputs::fy), field("Pu", &Inputs::Pu),
              field("rho_g", &Inputs::rho_g), option("column_type", &Inputs::column_type)};
  column_window::apply_window_rules(c);
  return c;
}

}  // namespace

ColumnSectionGUI::ColumnSectionGUI(QWidget* parent)
    : StandardFrame(make_road(calculator()), axial_column::window_layout(row_count), parent) {}

CORVALEN_REGISTER_WINDOW(kEntry, ColumnSectionGUI)

}  // namespace corvalen::AgCompressionOnly
