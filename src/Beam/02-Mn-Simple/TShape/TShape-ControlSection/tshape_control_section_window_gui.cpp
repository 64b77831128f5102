/*
 * Binds the four dimensions and the beam type to calculate, then builds and registers the window
 * of the effective-width calculator. It sets its own export rule and does not apply the
 * share_rules of the moment and steel calculators, so failures and language switches follow the
 * Calculator's defaults.
 */
#include "Beam/02-Mn-Simple/TShape/TShape-ControlSection/tshape_control_section_window_gui.h"

#include "Beam/02-Mn-Simple/TShape/TShape-ControlSection/tshape_control_section.h"
#include "catalog/window_registry_gui.h"
#include "frame/calculator.h"

namespace corvalen::TShapeControlSection {

namespace {

constexpr CatalogEntry kEntry{"Beam/02-Mn-Simple/TShape", "TShape-ControlSection"};

Calculator<Inputs> calculator() {
  Calculator<Inputs> c(kEntry, texts(), &calculate);
  c.inputs = {field("bw", &Inputs::bw), field("Sw", &Inputs::Sw), field("Ln", &Inputs::Ln), field("hf", &Inputs::hf),
              option("beam_type", &Inputs::beam_type)};
  // The rows are never recalculated on a switch, but the sheet is headed in the window's language.
  c.export_headers = ExportHeaders::current_language;
  return c;
}

StandardLayout window_layout() {
  StandardLayout l;
  l.guide_picture = QStringLiteral("BeamSection.png");
  // The table opens with five rows, as many as a result fills.
  l.table.initial_rows = row_count;
  return l;
}

}  // namespace

TSectionEffectiveWidthGUI::TSectionEffectiveWidthGUI() : StandardFrame(make_road(calculator()), window_layout()) {}

CORVALEN_REGISTER_WINDOW(kEntry, TSectionEffectiveWidthGUI)

}  // namespace corvalen::TShapeControlSection
