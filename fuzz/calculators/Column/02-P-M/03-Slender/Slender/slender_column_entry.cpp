#include "Column/02-P-M/03-Slender/Slender/slender_column.h"
#include "calculators/Column/02-P-M/interaction/layers_draw.h"
#include "calculators/calculator_entry.h"

namespace corvalen::fuzzing {
namespace {

using namespace Slender;

Inputs example() {
  Inputs in;
  in.fc = 30, in.fy = 400, in.b = 400, in.h = 400;
  in.pu = 1000;
  in.layers = {interaction::make_layer(3, 20, 60), interaction::make_layer(2, 20, 200),
               interaction::make_layer(3, 20, 340)};
  in.slender_check = true;
  in.mu = 80;
  in.m1 = 100, in.m2 = 100, in.k = 1, in.lu = 4000;
  in.beta_dns = 0.6;
  return in;
}

// Slender mode gates Pu and the end moments, K and Lu (> 0) and a typed β_dns (>= 0); otherwise a
// typed Pu or Mu only needs to be >= 0.
void fields(Draw& d, Inputs& in) {
  d.positive({&in.fc, &in.fy, &in.b, &in.h});
  d.option(in.column_type, 2);
  draw_layers(d, in.layers);
  d.flag(in.slender_check);
  if (in.slender_check) {
    if (d.mode() == Mode::gated && !in.pu) in.pu = 1000;
    d.optional_positive(in.pu);
    if (!in.pu) d.refuse();
    d.positive(in.m1);
    d.positive(in.m2);
    d.positive(in.k);
    d.positive(in.lu);
    d.optional_non_negative(in.beta_dns);
    d.option(in.curvature, 2);
  } else {
    d.optional_non_negative(in.pu);
    d.optional_non_negative(in.mu);
  }
}

[[maybe_unused]] const bool joined =
    join(calculator<Inputs>("Slender", example(), fields, &calculate).never_negative([](const Calculated<Payload>& c) {
      return steel_quantities(c.payload.points);
    }));

}  // namespace
}  // namespace corvalen::fuzzing
