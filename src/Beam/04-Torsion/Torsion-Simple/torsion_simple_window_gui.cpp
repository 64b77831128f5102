/*
 * Wires the simple torsion check into the window catalogue. The entry, the texts, the calculate
 * function and the input fields are gathered into one calculator, make_road turns that into what
 * the frame runs, and the window class itself adds only a layout. Calculator and registration
 * share one catalogue entry, so both refer to the same window.
 */
#include "Beam/04-Torsion/Torsion-Simple/torsion_simple_window_gui.h"

#include "Beam/04-Torsion/Torsion-Simple/torsion_simple.h"
#include "catalog/window_registry_gui.h"
#include "frame/calculator.h"

namespace corvalen::TorsionSimple {

namespace {

constexpr CatalogEntry kEntry{"Beam/04-Torsion", "Torsion-Simple"};

Calculator<Inputs> calculator() {
  Calculator<Inputs> c(kEntry, texts(), &calculate);
  // Each pair ties a field name to the Inputs member it stands for, so a new input needs an entry
  // here too.
  c.inputs = {field("b", &Inputs::b),     field("h", &Inputs::h),         field("S", &Inputs::S),
              field("fyt", &Inputs::fyt), field("Cover", &Inputs::Cover), field("ds", &Inputs::ds),
              field("fy", &Inputs::fy),   field("fc", &Inputs::fc),       field("db", &Inputs::db),
              field("n", &Inputs::n),     field("Tu", &Inputs::Tu),       field("d", &Inputs::d),
              field("Vu", &Inputs::Vu)};
  c.export_headers = ExportHeaders::current_language;
  return c;
}

StandardLayout window_layout() {
  StandardLayout l;
  l.guide_picture = QStringLiteral("BeamTorsion.png");
  l.table = TableSpec{row_count, {150, 200, 250, 100, 60, 100, 200}, 800};
  l.look = wide_scrolling_layout();
  return l;
}

}  // namespace

TorsionCalcGUI::TorsionCalcGUI(QWidget* parent) : StandardFrame(make_road(calculator()), window_layout(), parent) {}

CORVALEN_REGISTER_WINDOW(kEntry, TorsionCalcGUI)

}  // namespace corvalen::TorsionSimple
