/*
 * Joins the effective-width calculator to the fuzzer.
 */
#include "Beam/02-Mn-Simple/TShape/TShape-ControlSection/tshape_control_section.h"
#include "calculators/calculator_entry.h"

namespace corvalen::fuzzing {
namespace {

using namespace TShapeControlSection;

// The gate: all four > 0.
void fields(Draw& d, Inputs& in) {
  d.positive({&in.bw, &in.Sw, &in.Ln, &in.hf});
  d.option(in.beam_type, 2);
}

// The braces give four values and leave `beam_type` at its default; `fields` draws it among two
// choices.
[[maybe_unused]] const bool joined =
    join(calculator<Inputs>("TShape-ControlSection", {250, 2000, 5000, 100}, fields, &calculate));

}  // namespace
}  // namespace corvalen::fuzzing
