/*
 * Joins the column footing calculation to the fuzz target: fields draws the inputs over a
 * default-constructed Inputs, and the builder runs calculate on them and checks what comes back.
 */
#include "Fundation/02-Column-Footing/ColumnFooting/column_footing.h"
#include "calculators/calculator_entry.h"

namespace corvalen::fuzzing {
namespace {

using namespace ColumnFooting;

// The gate: every field > 0; the column position list is not gated.
void fields(Draw& d, Inputs& in) {
  d.positive({&in.qa_kn_m2, &in.Depth_foundation_m, &in.gamma_s_kn_m3, &in.col_w_m, &in.col_d_m, &in.footing_l_m,
              &in.footing_w_m, &in.hf_m, &in.d_m, &in.D_L_kn, &in.L_L_kn, &in.fc_p, &in.fy, &in.db_long_mm,
              &in.db_short_mm});
  d.option(in.col_type, 3);
}

[[maybe_unused]] const bool joined =
    join(calculator<Inputs>("ColumnFooting", Inputs{}, fields, &calculate)
             .never_negative([](const TabulatedResult<View>& r) {
               const View& v = r.payload;
               // Tested in gated mode only, so a raw draw may lead to a negative value here
               // without failing the run.
               return Quantities{{"n long", static_cast<double>(v.n_final_long)},
                                 {"n short", static_cast<double>(v.n_final_short)}};
             }));

}  // namespace
}  // namespace corvalen::fuzzing
