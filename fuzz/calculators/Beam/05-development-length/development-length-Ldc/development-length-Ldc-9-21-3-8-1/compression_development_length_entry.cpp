/*
 * Joins the compression development length calculator to the fuzzer.
 */
#include "Beam/05-development-length/development-length-Ldc/development-length-Ldc-9-21-3-8-1/compression_development_length.h"
#include "calculators/Beam/05-development-length/factor_items_draw.h"
#include "calculators/calculator_entry.h"

namespace corvalen::fuzzing {
namespace {

using namespace DevelopmentLengthLdc_9_21_3_8_1;

// fy, db and fc > 0, and the factor ψr.
void fields(Draw& d, Inputs& in) {
  d.positive({&in.fy, &in.db, &in.fc});
  // Chosen from the same list that supplies the example's item below, so the key must be the same
  // in both places.
  draw_factor_item(d, texts(), in.psi_r_item, "psi_r_combo");
}

// The factor text comes last in the braces, matching its place in `Inputs`.
[[maybe_unused]] const bool joined =
    join(calculator<Inputs>("development-length-Ldc-9-21-3-8-1",
                            {400, 20, 25, first_factor_item(texts(), "psi_r_combo")}, fields, &calculate));

}  // namespace
}  // namespace corvalen::fuzzing
