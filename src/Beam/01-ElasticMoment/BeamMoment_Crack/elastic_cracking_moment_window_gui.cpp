/*
 * Ties the elastic-moment computation to a standard window: calculator() binds input ids to Inputs
 * members and names calculate as the function to run, window_layout() sets the table, and the
 * constructor joins the two.
 */
#include "Beam/01-ElasticMoment/BeamMoment_Crack/elastic_cracking_moment_window_gui.h"

#include "Beam/01-ElasticMoment/BeamMoment_Crack/elastic_cracking_moment.h"
#include "catalog/window_registry_gui.h"
#include "frame/calculator.h"

namespace corvalen::BeamMomentCrack {

namespace {

constexpr CatalogEntry kEntry{"Beam/01-ElasticMoment", "BeamMoment_Crack"};

Calculator<Inputs> calculator() {
  Calculator<Inputs> c(kEntry, texts(), &calculate);
  // Each id is paired with the member its value goes to; only Es starts with a value.
  c.inputs = {field("b", &Inputs::b),   field("h", &Inputs::h),   field("d", &Inputs::d),
              field("As", &Inputs::As), field("fc", &Inputs::fc), field("Es", &Inputs::Es).prefilled("200000"),
              field("Mu", &Inputs::Mu)};
  return c;
}

StandardLayout window_layout() {
  StandardLayout l;
  l.guide_picture = QStringLiteral("BeamSection.png");
  // Taking row_count from the enum keeps the table in step with the rows calculate adds.
  l.table = {row_count, {150, 200, 250, 100, 60}, 800};
  l.has_export = false;
  l.min_input_rows = 10;
  return l;
}

}  // namespace

ElasticMomentCalcGUI::ElasticMomentCalcGUI() : StandardFrame(make_road(calculator()), window_layout()) {}

CORVALEN_REGISTER_WINDOW(kEntry, ElasticMomentCalcGUI)

}  // namespace corvalen::BeamMomentCrack
