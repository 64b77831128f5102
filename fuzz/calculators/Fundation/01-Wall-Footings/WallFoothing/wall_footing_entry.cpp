#include "Fundation/01-Wall-Footings/WallFoothing/wall_footing.h"
#include "Fundation/01-Wall-Footings/WallFoothing/wall_footing_examples.h"
#include "calculators/calculator_entry.h"

namespace corvalen::fuzzing {
namespace {

using namespace WallFoothing;

// The table frame's gate: every shown field holds a number (zero and negatives pass); the Ktr
// fields are shown with the formula option only. The factor lists give the numbers after their
// items' last colons.
void fields(Draw& d, Inputs& in) {
  d.number({&in.a, &in.D_L, &in.L_L, &in.qa, &in.gamma_soil, &in.fc, &in.fy, &in.gamma_c, &in.te, &in.S_f, &in.d,
            &in.db});
  int item = 0;
  d.option(item, 2);
  in.psi_t = item == 0 ? 1.3 : 1.0;
  d.option(item, 3);
  in.psi_e = item == 0 ? 1.5 : item == 1 ? 1.2 : 1.0;
  d.option(item, 2);
  in.psi_s = item == 0 ? 1.0 : 0.8;
  d.option(item, 2);
  in.psi_g = item == 0 ? 1.0 : 1.15;
  d.option(in.ktr_option, 2);
  if (in.ktr_option == formulas::KtrOption::formula || d.mode() == Mode::raw)
    d.number({&in.ds, &in.n_s, &in.S, &in.n});
  d.number(in.db_cover);
}

// A moment the section cannot carry reads "inf" in the As row and in As_final's max(As, As_min).
bool no_root_row(const TabulatedResult<View>&, const ShownRow& row) {
  return row.table == 0 &&
         (row.position == static_cast<int>(DesignRow::As) || row.position == static_cast<int>(DesignRow::As_final));
}

[[maybe_unused]] const bool joined =
    join(calculator<Inputs>("WallFoothing", wall_footing_testing::first(), fields, &calculate)
             .may_show_infinity(no_root_row)
             .never_negative([](const TabulatedResult<View>& r) {
               const View& v = r.payload;
               return Quantities{{"b", v.b}, {"n", static_cast<double>(v.n)}};
             }));

}  // namespace
}  // namespace corvalen::fuzzing
