/*
 * Joins the side-beam torsion-and-shear calculator to the fuzzer.
 */
#include "Beam/04-Torsion/TorsionShear-SideBeam/TorsionShearBeam-Side/torsion_shear_beam_side.h"
#include "calculators/Beam/04-Torsion/torsion_shear_draw.h"
#include "calculators/calculator_entry.h"

namespace corvalen::fuzzing {
namespace {

// Differs from the cantilever entry only in name and `calculate`; both take the same `Inputs`
// type.
[[maybe_unused]] const bool joined =
    join(calculator<torsion_shear::Inputs>("TorsionShearBeam-Side", torsion_shear_example(), draw_torsion_shear, &TorsionShearBeamSide::calculate));

}  // namespace
}  // namespace corvalen::fuzzing
