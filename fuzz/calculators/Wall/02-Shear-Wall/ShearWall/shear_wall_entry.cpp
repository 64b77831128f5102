#include "Wall/02-Shear-Wall/ShearWall/shear_wall.h"
#include "calculators/calculator_entry.h"

namespace corvalen::fuzzing {
namespace {

using namespace ShearWall;

// The gate: all ten inputs > 0.
void fields(Draw& d, Inputs& in) {
  d.positive({&in.lw, &in.hw, &in.h, &in.fc, &in.fy, &in.es, &in.vu, &in.ds, &in.db, &in.db_border});
}

// No real root of the boundary steel's quadratic reads "inf" in As and the bar count; no shear
// steel needed (ρt = 0) reads "inf" in its spacing and in the rounding of it.
bool infinite_on_purpose(const Calculated<Highlights>&, const ShownRow& row) {
  for (Row r : {Row::Sv_calc, Row::Sv, Row::As, Row::As_Check, Row::n, Row::Border_Reinforcement})
    if (row.table == 0 && row.position == static_cast<int>(r)) return true;
  return false;
}

[[maybe_unused]] const bool joined =
    join(calculator<Inputs>("ShearWall", {3000, 6000, 200, 30, 400, 200000, 500, 10, 12, 20}, fields, &calculate)
             .may_show_infinity(infinite_on_purpose));

}  // namespace
}  // namespace corvalen::fuzzing
