#include "Beam/02-Mn-Simple/TShape/TShape-As-req/tshape_as_req.h"
#include "calculators/calculator_entry.h"

namespace corvalen::fuzzing {
namespace {

using namespace TShapeAsReq;

// The width inputs of the chosen method, then hf, d, fy, fc and Es: each > 0.
void section(Draw& d, tshape::SectionInputs& in) {
  d.option(in.width_mode, 2);
  if (in.automatic() || d.mode() == Mode::raw) {
    d.positive({&in.bw, &in.Sw, &in.Ln});
    d.option(in.beam_type, 2);
  }
  if (!in.automatic() || d.mode() == Mode::raw) d.positive({&in.be, &in.bw_manual});
  d.positive({&in.hf, &in.d, &in.fy, &in.fc, &in.Es});
}

void example_section(tshape::SectionInputs& in) {
  in.bw = 250, in.Sw = 2000, in.Ln = 5000, in.be = 400, in.bw_manual = 200;
  in.hf = 100, in.d = 400, in.fy = 400, in.fc = 25, in.Es = 200000;
}

Inputs example() {
  Inputs in;
  example_section(in);
  in.db = 16, in.Mu = 100;
  return in;
}

void fields(Draw& d, Inputs& in) {
  section(d, in);
  d.positive({&in.db, &in.Mu});
  d.option(in.member_type, 2);
}

[[maybe_unused]] const bool joined =
    join(calculator<Inputs>("TShape-As-req", example(), fields, &calculate));

}  // namespace
}  // namespace corvalen::fuzzing
