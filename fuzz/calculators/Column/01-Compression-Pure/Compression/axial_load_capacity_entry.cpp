/*
 * Joins the axial capacity calculator to the fuzzer.
 */
#include "Column/01-Compression-Pure/Compression/axial_load_capacity.h"
#include "calculators/calculator_entry.h"

namespace corvalen::fuzzing {
namespace {

using namespace Compression;

void fields(Draw& d, Inputs& in) {
  d.positive({&in.fc, &in.fy, &in.b, &in.h, &in.n, &in.db});
  d.option(in.column_type, 2);
}

[[maybe_unused]] const bool joined =
    join(calculator<Inputs>("Compression", {25, 400, 400, 400, 8, 20, ColumnType::tied}, fields, &calculate)
             .never_negative([](const Calculated<formulas::AxialLoad>& c) {
               // For the example, Ag is 400 · 400 = 160000 and Ast is 8 · π · 20² / 4 ≈ 2513, both
               // read from the payload.
               return Quantities{{"Ag", c.payload.Ag}, {"Ast", c.payload.Ast}};
             }));

}  // namespace
}  // namespace corvalen::fuzzing
