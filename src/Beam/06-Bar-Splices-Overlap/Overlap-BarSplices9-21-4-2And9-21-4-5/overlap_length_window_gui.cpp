/*
 * Declares the lap-splice calculator as data rather than building widgets by hand: one function
 * lists the inputs, names the texts and the calculation, and applies the rules shared by the
 * anchorage calculators. The window's constructor turns that declaration into a road for the
 * standard frame and gives it the two-panel layout, sized by the row count.
 */
#include "Beam/06-Bar-Splices-Overlap/Overlap-BarSplices9-21-4-2And9-21-4-5/overlap_length_window_gui.h"

#include "Beam/06-Bar-Splices-Overlap/Overlap-BarSplices9-21-4-2And9-21-4-5/overlap_length.h"
#include "Beam/anchorage_declaration.h"
#include "Beam/anchorage_layout_gui.h"
#include "catalog/window_registry_gui.h"

namespace corvalen::OverlapBarSplices {

namespace {

constexpr CatalogEntry kEntry{"Beam/06-Bar Splices-Overlap", "Overlap-BarSplices9-21-4-2And9-21-4-5"};

Calculator<Inputs> calculator() {
  const char* length_type = "length_type";
  constexpr int different = static_cast<int>(LengthType::different);
  Calculator<Inputs> c(kEntry, texts(), &calculate);
  // The shared inputs fy, db and fc come first, so this list holds only what a splice adds.
  c.inputs = joined(anchorage::bar_inputs<Inputs>(),
                    {field("Ld", &Inputs::Ld), field("Lcd", &Inputs::Lcd), option("class", &Inputs::splice_class),
                     option(length_type, &Inputs::length_type),
                     field("db_large", &Inputs::db_large).shown_when(length_type, different),
                     field("db_small", &Inputs::db_small).shown_when(length_type, different)});
  anchorage::share_rules(c);
  return c;
}

}  // namespace

OverlapLengthGUI::OverlapLengthGUI() : StandardFrame(make_road(calculator()), anchorage::two_panel_layout(row_count)) {}

CORVALEN_REGISTER_WINDOW(kEntry, OverlapLengthGUI)

}  // namespace corvalen::OverlapBarSplices
