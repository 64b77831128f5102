/*
 * Fuzzes the CreepCol calculation from a typed example, with eight inputs drawn as positive
 * numbers and three result quantities checked for sign.
 */
#include "Pre-StressConcrete/01-Creep/Creep-Col/creep_col.h"
#include "calculators/calculator_entry.h"

namespace corvalen::fuzzing {
namespace {

using namespace CreepCol;

void fields(Draw& d, Inputs& in) {
  d.positive({&in.f_prime_c, &in.fc_stress, &in.t_load_age, &in.t_load_duration, &in.H_humidity, &in.b, &in.h, &in.L});
}

// The example's numbers are positional, so reordering the members of Inputs changes their meaning.
[[maybe_unused]] const bool joined =
    join(calculator<Inputs>("CreepCol", {30, 12, 10, 100, 70, 300, 300, 3000}, fields, &calculate)
             .never_negative([](const Calculated<Values>& c) {
               return Quantities{{"V", c.payload.V}, {"A", c.payload.A}, {"V/A", c.payload.V_A}};
             }));

}  // namespace
}  // namespace corvalen::fuzzing
