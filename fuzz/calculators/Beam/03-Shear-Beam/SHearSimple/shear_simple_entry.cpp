#include "Beam/03-Shear-Beam/SHearSimple/shear_simple.h"
#include "calculators/Beam/03-Shear-Beam/stirrup_layout_draw.h"
#include "calculators/calculator_entry.h"

namespace corvalen::fuzzing {
namespace {

using namespace SHearSimple;

// The gate: the seven layout inputs and Vu, each > 0.
void fields(Draw& d, Inputs& in) {
  draw_stirrup_layout(d, in.layout);
  d.positive(in.Vu);
}

[[maybe_unused]] const bool joined =
    join(calculator<Inputs>("SHearSimple", {{300, 450, 25, 400, 2, 10, 150}, 200}, fields, &calculate));

}  // namespace
}  // namespace corvalen::fuzzing
