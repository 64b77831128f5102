/*
 * Joins the simple torsion calculator to the fuzzer.
 */
#include "Beam/04-Torsion/Torsion-Simple/torsion_simple.h"
#include "calculators/calculator_entry.h"

namespace corvalen::fuzzing {
namespace {

using namespace TorsionSimple;

// The gate: all thirteen > 0.
void fields(Draw& d, Inputs& in) {
  d.positive({&in.b, &in.h, &in.S, &in.fyt, &in.Cover, &in.ds, &in.fy, &in.fc, &in.db, &in.n, &in.Tu, &in.d, &in.Vu});
}

// Thirteen unnamed values in declaration order: a field inserted into `Inputs` would shift those
// after it without an error.
[[maybe_unused]] const bool joined =
    join(calculator<Inputs>("Torsion-Simple", {300, 500, 100, 400, 40, 10, 400, 25, 16, 4, 20, 450, 100}, fields, &calculate));

}  // namespace
}  // namespace corvalen::fuzzing
