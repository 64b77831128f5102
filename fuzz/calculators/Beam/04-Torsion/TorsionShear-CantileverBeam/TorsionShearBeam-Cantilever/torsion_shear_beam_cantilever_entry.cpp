/*
 * Joins the cantilever torsion-and-shear calculator to the fuzzer.
 */
#include "Beam/04-Torsion/TorsionShear-CantileverBeam/TorsionShearBeam-Cantilever/torsion_shear_beam_cantilever.h"
#include "calculators/Beam/04-Torsion/torsion_shear_draw.h"
#include "calculators/calculator_entry.h"

namespace corvalen::fuzzing {
namespace {

// Example and drawing are shared with the side beam, so changing either helper affects both
// entries.
[[maybe_unused]] const bool joined =
    join(calculator<torsion_shear::Inputs>("TorsionShearBeam-Cantilever", torsion_shear_example(), draw_torsion_shear, &TorsionShearBeamCantilever::calculate));

}  // namespace
}  // namespace corvalen::fuzzing
