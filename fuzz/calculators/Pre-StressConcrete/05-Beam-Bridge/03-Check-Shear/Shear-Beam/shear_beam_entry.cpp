#include "Pre-StressConcrete/05-Beam-Bridge/03-Check-Shear/Shear-Beam/shear_beam.h"
#include "Pre-StressConcrete/05-Beam-Bridge/03-Check-Shear/Shear-Beam/shear_beam_example.h"
#include "Pre-StressConcrete/05-Beam-Bridge/03-Check-Shear/Shear-Beam/shear_beam_table.h"
#include "calculators/calculator_entry.h"

namespace corvalen::fuzzing {
namespace {

using namespace ShearBeam;

// Calculate is never gated: each of the 29 texts only has to read as a number.
void fields(Draw& d, Inputs& in) {
  d.option(in.method, 2);
  d.number({&in.bw, &in.h, &in.A, &in.I, &in.yt, &in.yb, &in.Zt, &in.Zb, &in.d, &in.fc, &in.Fpu, &in.fy, &in.Es, &in.As,
            &in.Wg, &in.wL, &in.wSD, &in.Ln, &in.F, &in.L1, &in.e0, &in.e_mid, &in.Aps, &in.fp0, &in.k, &in.beta_in,
            &in.Phi_c, &in.bf, &in.Ep});
}

ShownRows shown(const Calculated<ShearAnalysis>& c, Language language) {
  ShearAnalysis sample = c.payload;
  sample.rows = sampled_rows(c.payload.rows);
  QStringList texts;
  for (const QStringList& row : station_table(sample, language).cells) texts << row;
  return one_row(texts);
}

// Every value of every station the table shows (a station short of d holds none of its checks).
std::vector<double> station_numbers(const Calculated<ShearAnalysis>& c) {
  std::vector<double> numbers;
  for (const StationRow& row : c.payload.rows)
    for (Key key : columns(c.payload.method))
      if (row[key]) numbers.push_back(*row[key]);
  return numbers;
}

[[maybe_unused]] const bool joined =
    join(calculator<Inputs>("ShearBeam", shear_beam_testing::default_girder(), fields, &calculate)
             .shows(shown)
             .finite(station_numbers));

}  // namespace
}  // namespace corvalen::fuzzing
