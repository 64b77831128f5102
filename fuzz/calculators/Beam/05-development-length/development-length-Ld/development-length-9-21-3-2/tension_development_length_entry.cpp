/*
 * Joins the tension development length calculator to the fuzzer. Its factors are list item texts
 * rather than numbers, so both the example and the drawing take them from the calculator's own
 * lists.
 */
#include "Beam/05-development-length/development-length-Ld/development-length-9-21-3-2/tension_development_length.h"
#include "calculators/Beam/05-development-length/factor_items_draw.h"
#include "calculators/calculator_entry.h"

namespace corvalen::fuzzing {
namespace {

using namespace DevelopmentLength_9_21_3_2;

Inputs example() {
  Inputs in;
  in.fy = 400, in.db = 20, in.fc = 25;
  // The list keys must match those in `fields`; an empty list would give an empty text here.
  in.psi_t_item = first_factor_item(texts(), "psi_t_combo"), in.psi_e_item = first_factor_item(texts(), "psi_e_combo");
  in.psi_s_item = first_factor_item(texts(), "psi_s_combo"), in.psi_g_item = first_factor_item(texts(), "psi_g_combo");
  in.ds = 10, in.n_s = 2, in.S = 150, in.n = 4, in.db_space = 40, in.db_cover = 40;
  return in;
}

// fy, db and fc > 0; the four factors; the Ktr inputs with the formula; spacing and cover > 0.
void fields(Draw& d, Inputs& in) {
  d.positive({&in.fy, &in.db, &in.fc});
  // Picks a whole item of the list, so the calculator gets a text it could receive from the
  // window.
  draw_factor_item(d, texts(), in.psi_t_item, "psi_t_combo");
  draw_factor_item(d, texts(), in.psi_e_item, "psi_e_combo");
  draw_factor_item(d, texts(), in.psi_s_item, "psi_s_combo");
  draw_factor_item(d, texts(), in.psi_g_item, "psi_g_combo");
  // Drawn first because the Ktr inputs depend on it. With any option but 1 they keep the values
  // they had, except in raw mode, which draws them regardless.
  d.option(in.ktr_option, 2);
  if (in.ktr_option == 1 || d.mode() == Mode::raw) d.positive({&in.ds, &in.n_s, &in.S, &in.n});
  d.positive({&in.db_space, &in.db_cover});
}

[[maybe_unused]] const bool joined =
    join(calculator<Inputs>("development-length-9-21-3-2", example(), fields, &calculate));

}  // namespace
}  // namespace corvalen::fuzzing
