/*
 * Joins the hook development length calculator to the fuzzer, mixing factors given as list texts
 * with options given by index.
 */
#include "Beam/05-development-length/development-length-Ldh-Hook/development-length-Ldh-Hook-9-21-3-3/hook_development_length.h"
#include "calculators/Beam/05-development-length/factor_items_draw.h"
#include "calculators/calculator_entry.h"

namespace corvalen::fuzzing {
namespace {

using namespace DevelopmentLengthLdhHook_9_21_3_3;

// The ψc index, bar type and hook type are not set, so the example uses their defaults.
Inputs example() {
  Inputs in;
  in.fy = 400, in.db = 20, in.fc = 25;
  in.psi_e_item = first_factor_item(texts(), "psi_e_combo"), in.psi_r_item = first_factor_item(texts(), "psi_r_combo");
  in.psi_o_item = first_factor_item(texts(), "psi_o_combo");
  return in;
}

// fy, db and fc > 0; the factor lists, the bar type and the hook type.
void fields(Draw& d, Inputs& in) {
  d.positive({&in.fy, &in.db, &in.fc});
  draw_factor_item(d, texts(), in.psi_e_item, "psi_e_combo");
  draw_factor_item(d, texts(), in.psi_r_item, "psi_r_combo");
  draw_factor_item(d, texts(), in.psi_o_item, "psi_o_combo");
  // Unlike the three factors above, this one is passed on as an index and not as an item's text.
  d.option(in.psi_c_index, 2);
  d.option(in.bar_type, 2);
  // Three choices here against two above; the count must follow the number of hook types.
  d.option(in.hook_type, 3);
}

[[maybe_unused]] const bool joined =
    join(calculator<Inputs>("development-length-Ldh-Hook-9-21-3-3", example(), fields, &calculate));

}  // namespace
}  // namespace corvalen::fuzzing
