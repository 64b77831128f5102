#include "Slab/03-Joist/Joist/joist.h"
#include "Slab/03-Joist/Joist/joist_example.h"
#include "calculators/calculator_entry.h"

namespace corvalen::fuzzing {
namespace {

using namespace Joist;

// The rebuilding frame does not gate Calculate: the fields only have to read as numbers, and a
// typed bar row needs a whole count above 0 and a diameter above 0.
void fields(Draw& d, Inputs& in) {
  d.number({&in.fy, &in.h, &in.h_bl, &in.h_slab, &in.b, &in.b_w, &in.weight_bl, &in.rho_c, &in.wsw, &in.ll, &in.ln,
            &in.fc, &in.d});
  const std::vector<BarRow> example = in.bottom_bars;
  const int rows = d.count(static_cast<int>(example.size()), 2);
  in.bottom_bars.clear();
  for (int i = 0; i < rows; ++i) {
    BarRow row = example.empty() ? BarRow{2, 12} : example[std::min<std::size_t>(i, example.size() - 1)];
    d.whole(row.count);
    if (row.count <= 0) d.refuse();
    d.positive(row.diameter);
    in.bottom_bars.push_back(row);
  }
  d.option(in.thermal, 3);
  d.number(in.b1);
  d.number(in.ds_thermal);
}

[[maybe_unused]] const bool joined =
    join(calculator<Inputs>("Joist", joist_testing::worked_example(), fields, &calculate)
             .never_negative([](const Calculated<Payload>& c) {
               const Design& g = c.payload.design;
               return Quantities{{"As_min", g.as_min},         {"As_input", g.as_input},
                                 {"As_thermal", g.as_thermal}, {"As_middle", g.as_middle},
                                 {"As_edge", g.as_edge},       {"middle clafs", static_cast<double>(g.middle_clafs)}};
             }));

}  // namespace
}  // namespace corvalen::fuzzing
