/*
 * Fuzzes the Shirnkage calculation from a typed example, with its five inputs drawn as positive
 * numbers.
 */
#include "Pre-StressConcrete/02-Shirnkage/Shirnkage/shirnkage.h"
#include "calculators/calculator_entry.h"

namespace corvalen::fuzzing {
namespace {

using namespace Shirnkage;

void fields(Draw& d, Inputs& in) {
  d.positive({&in.t_days, &in.H_humidity, &in.b, &in.h, &in.L});
}

[[maybe_unused]] const bool joined =
    join(calculator<Inputs>("Shirnkage", {365, 70, 300, 500, 3000}, fields, &calculate)
             .never_negative([](const Calculated<Values>& c) {
               // The sign check covers gated runs; a raw run still fails on shown inf or nan.
               return Quantities{{"V", c.payload.V}, {"A", c.payload.A}, {"V/S", c.payload.V_S}};
             }));

}  // namespace
}  // namespace corvalen::fuzzing
