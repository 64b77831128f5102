/*
 * Describes the compression window to the shared frame: the common bar inputs plus the ψr list,
 * calculated by calculate and shown in a two-panel layout. Registration ties the class to its
 * catalog entry.
 */
#include "Beam/05-development-length/development-length-Ldc/development-length-Ldc-9-21-3-8-1/compression_development_length_window_gui.h"

#include "Beam/05-development-length/development-length-Ldc/development-length-Ldc-9-21-3-8-1/compression_development_length.h"
#include "Beam/anchorage_declaration.h"
#include "Beam/anchorage_layout_gui.h"
#include "catalog/window_registry_gui.h"

namespace corvalen::DevelopmentLengthLdc_9_21_3_8_1 {

namespace {

constexpr CatalogEntry kEntry{"Beam/05-development length/development length(Ldc)",
                              "development length(Ldc)-9-21-3-8-1"};

Calculator<Inputs> calculator() {
  Calculator<Inputs> c(kEntry, texts(), &calculate);
  // psi_r is stored as the item's text because calculate parses the factor from it.
  c.inputs = joined(anchorage::bar_inputs<Inputs>(), {option_text("psi_r", &Inputs::psi_r_item)});
  anchorage::share_rules(c);
  return c;
}

}  // namespace

CompressionDevelopmentLengthGUI::CompressionDevelopmentLengthGUI()
    : StandardFrame(make_road(calculator()), anchorage::two_panel_layout(row_count)) {}

CORVALEN_REGISTER_WINDOW(kEntry, CompressionDevelopmentLengthGUI)

}  // namespace corvalen::DevelopmentLengthLdc_9_21_3_8_1
