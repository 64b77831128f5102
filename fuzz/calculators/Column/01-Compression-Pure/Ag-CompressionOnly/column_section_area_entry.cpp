/*
 * Joins the column area calculator to the fuzzer.
 */
#include "Column/01-Compression-Pure/Ag-CompressionOnly/column_section_area.h"
#include "calculators/calculator_entry.h"

namespace corvalen::fuzzing {
namespace {

using namespace AgCompressionOnly;

// No upper limit is set here for `rho_g`, only that it is positive.
void fields(Draw& d, Inputs& in) {
  d.positive({&in.fc, &in.fy, &in.Pu, &in.rho_g});
  d.option(in.column_type, 2);
}

// This result carries a payload, so the check reads Ag as a number and not from shown rows.
[[maybe_unused]] const bool joined =
    join(calculator<Inputs>("AgCompressionOnly", {25, 400, 1000, 0.02, ColumnType::tied}, fields, &calculate)
             .never_negative([](const Calculated<SectionArea>& c) { return Quantities{{"Ag", c.payload.Ag}}; }));

}  // namespace
}  // namespace corvalen::fuzzing
