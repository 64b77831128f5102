/*
 * Joins the bar splice calculator to the fuzzer.
 */
#include "Beam/06-Bar-Splices-Overlap/Overlap-BarSplices9-21-4-2And9-21-4-5/overlap_length.h"
#include "calculators/calculator_entry.h"

namespace corvalen::fuzzing {
namespace {

using namespace OverlapBarSplices;

// The splice class and length type keep their defaults; both diameters are set, so the example
// also suits different bars.
Inputs example() {
  Inputs in;
  in.fy = 400, in.db = 20, in.fc = 25, in.Ld = 900, in.Lcd = 400, in.db_large = 25, in.db_small = 16;
  return in;
}

// fy, db, fc, Ld and Lcd > 0; the two diameters with different bars.
void fields(Draw& d, Inputs& in) {
  d.positive({&in.fy, &in.db, &in.fc, &in.Ld, &in.Lcd});
  d.option(in.splice_class, 2);
  d.option(in.length_type, 2);
  // The diameters are drawn independently, so `db_large` can come out smaller than `db_small`.
  if (in.length_type == LengthType::different || d.mode() == Mode::raw) d.positive({&in.db_large, &in.db_small});
}

[[maybe_unused]] const bool joined =
    join(calculator<Inputs>("Overlap-BarSplices", example(), fields, &calculate));

}  // namespace
}  // namespace corvalen::fuzzing
