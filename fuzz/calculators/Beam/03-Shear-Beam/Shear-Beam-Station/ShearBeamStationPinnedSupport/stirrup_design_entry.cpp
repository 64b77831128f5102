/*
 * Joins the pinned-support stirrup calculator to the fuzzer.
 */
#include "Beam/03-Shear-Beam/Shear-Beam-Station/ShearBeamStationPinnedSupport/stirrup_design.h"
#include "calculators/calculator_entry.h"

namespace corvalen::fuzzing {
namespace {

using namespace ShearBeamStationPinnedSupport;

// The gate: all nine > 0.
void fields(Draw& d, Inputs& in) { d.positive({&in.Wd, &in.WL, &in.Ln, &in.d, &in.bw, &in.fc, &in.n, &in.ds, &in.fyt}); }

// The nine values follow the declaration order of `Inputs`, which the compiler cannot check
// because they are all plain numbers.
[[maybe_unused]] const bool joined =
    join(calculator<Inputs>("ShearBeamStationPinnedSupport", {20, 10, 6, 450, 300, 25, 2, 10, 400}, fields, &calculate));

}  // namespace
}  // namespace corvalen::fuzzing
