/*
 * Joins the cracking-moment calculator to the fuzzer with an example and a field drawer.
 */
#include "Beam/01-ElasticMoment/BeamMoment_Crack/elastic_cracking_moment.h"
#include "calculators/calculator_entry.h"

namespace corvalen::fuzzing {
namespace {

using namespace BeamMomentCrack;

// The gate: all seven > 0.
void fields(Draw& d, Inputs& in) { d.positive({&in.b, &in.h, &in.d, &in.As, &in.fc, &in.Es, &in.Mu}); }

// The braces fill `Inputs` in declaration order, so reordering its fields changes the example.
[[maybe_unused]] const bool joined =
    join(calculator<Inputs>("BeamMoment_Crack", {300, 500, 450, 1500, 25, 200000, 50}, fields, &calculate));

}  // namespace
}  // namespace corvalen::fuzzing
