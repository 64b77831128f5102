/*
 * Connects the ten inputs of the compression-steel calculation to a standard frame and registers
 * the window. calculator() supplies the fields and the function to run, window_layout() the
 * picture and the table shape, and the constructor joins them.
 */
#include "Beam/02-Mn-Simple/Moment-topBotBars/mn_with_compression_steel_window_gui.h"

#include "Beam/02-Mn-Simple/Moment-topBotBars/mn_with_compression_steel.h"
#include "catalog/window_registry_gui.h"
#include "frame/calculator.h"

namespace corvalen::MomentTopBotBars {

namespace {

constexpr CatalogEntry kEntry{"Beam/02-Mn-Simple", "Moment-topBotBars"};

Calculator<Inputs> calculator() {
  Calculator<Inputs> c(kEntry, texts(), &calculate);
  // The names match the "_label" keys of the texts, for example "d_prime" and "d_prime_label", so
  // a renamed field needs its text key renamed too.
  c.inputs = {field("b", &Inputs::b),
              field("d", &Inputs::d),
              field("d_prime", &Inputs::d_prime),
              field("d_bar", &Inputs::d_bar),
              field("n_bar", &Inputs::n_bar),
              field("d_bar_prime", &Inputs::d_bar_prime),
              field("n_bar_prime", &Inputs::n_bar_prime),
              field("fc", &Inputs::fc),
              field("fy", &Inputs::fy),
              field("Es", &Inputs::Es).prefilled("200000")};
  c.export_headers = ExportHeaders::current_language;
  return c;
}

StandardLayout window_layout() {
  StandardLayout l;
  l.guide_picture = QStringLiteral("Beam-topBot.png");
  // row_count follows the Row enum, so a new row there also enlarges the table.
  l.table = {row_count, {150, 200, 250, 100, 60}, 800};
  l.min_input_rows = 12;
  return l;
}

}  // namespace

MnCalcWithCompressionGUI::MnCalcWithCompressionGUI() : StandardFrame(make_road(calculator()), window_layout()) {}

CORVALEN_REGISTER_WINDOW(kEntry, MnCalcWithCompressionGUI)

}  // namespace corvalen::MomentTopBotBars
