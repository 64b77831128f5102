#include "Wall/01-Bearing-Wall/BearingWall/bearing_wall.h"
#include "calculators/calculator_entry.h"

namespace corvalen::fuzzing {
namespace {

using namespace BearingWall;

// The gate: P_L >= 0 and every other field > 0; K is the factor of the chosen item.
void fields(Draw& d, Inputs& in) {
  d.positive({&in.Lc, &in.Lw, &in.t, &in.fc, &in.fy, &in.P_d});
  d.non_negative(in.P_L);
  int item = 0;
  d.option(item, 3);
  in.K = item == 0 ? 0.8 : item == 1 ? 1.0 : 2.0;
  d.positive(in.db);
  d.positive(in.ds);
}

[[maybe_unused]] const bool joined =
    join(calculator<Inputs>("BearingWall", {3000, 4000, 200, 25, 400, 200, 100, 0.8, 12, 10}, fields, &calculate)
             .never_negative([](const TabulatedResult<View>& r) {
               const View& v = r.payload;
               return Quantities{{"t", v.t}, {"Sv", v.Sv}};
             }));

}  // namespace
}  // namespace corvalen::fuzzing
