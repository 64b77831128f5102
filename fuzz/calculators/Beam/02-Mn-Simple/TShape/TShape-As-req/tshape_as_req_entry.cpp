/*
 * Joins the T-section required-steel calculator to the fuzzer.
 */
#include "Beam/02-Mn-Simple/TShape/TShape-As-req/tshape_as_req.h"
#include "calculators/Beam/02-Mn-Simple/TShape/tshape_draw.h"
#include "calculators/calculator_entry.h"

namespace corvalen::fuzzing {
namespace {

using namespace TShapeAsReq;

// The shared helper fills both sets of width inputs, so the example is complete in either width
// mode; only the bar and moment are added.
Inputs example() {
  Inputs in;
  tshape_section_example(in);
  in.db = 16, in.Mu = 100;
  return in;
}

void fields(Draw& d, Inputs& in) {
  draw_tshape_section(d, in);
  d.positive({&in.db, &in.Mu});
  d.option(in.member_type, 2);
}

[[maybe_unused]] const bool joined =
    join(calculator<Inputs>("TShape-As-req", example(), fields, &calculate));

}  // namespace
}  // namespace corvalen::fuzzing
