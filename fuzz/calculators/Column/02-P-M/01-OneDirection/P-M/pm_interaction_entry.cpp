/*
 * Joins the column interaction calculator to the fuzzer, with its bar layers drawn by a shared
 * helper.
 */
#include "Column/02-P-M/01-OneDirection/P-M/pm_interaction.h"
#include "calculators/Column/02-P-M/interaction/layers_draw.h"
#include "calculators/calculator_entry.h"

namespace corvalen::fuzzing {
namespace {

using namespace PM;

Inputs example() {
  Inputs in;
  in.fc = 25, in.fy = 400, in.b = 400, in.h = 400;
  in.pu = 1000, in.mu = 100;
  // The last arguments 340, 200 and 60 lie evenly about 200, half of h, so the example is
  // symmetric.
  in.layers = {interaction::make_layer(3, 20, 340), interaction::make_layer(2, 20, 200),
               interaction::make_layer(3, 20, 60)};
  return in;
}

void fields(Draw& d, Inputs& in) {
  d.positive({&in.fc, &in.fy, &in.b, &in.h});
  // Unlike the section inputs, the loads may be absent or zero.
  d.optional_non_negative(in.pu);
  d.optional_non_negative(in.mu);
  d.option(in.column_type, 2);
  draw_layers(d, in.layers);
}

[[maybe_unused]] const bool joined =
    join(calculator<Inputs>("PM", example(), fields, &calculate).never_negative([](const Calculated<Payload>& c) {
      // Checks the steel quantities of the payload's points.
      return steel_quantities(c.payload.points);
    }));

}  // namespace
}  // namespace corvalen::fuzzing
