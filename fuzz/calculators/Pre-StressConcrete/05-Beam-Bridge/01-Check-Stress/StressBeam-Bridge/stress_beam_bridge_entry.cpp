#include "Pre-StressConcrete/05-Beam-Bridge/01-Check-Stress/StressBeam-Bridge/stress_beam_bridge.h"
#include "Pre-StressConcrete/05-Beam-Bridge/01-Check-Stress/StressBeam-Bridge/stress_beam_bridge_tables.h"
#include "calculators/calculator_entry.h"

namespace corvalen::fuzzing {
namespace {

using namespace StressBeamBridge;

// The card frame has no gate: every field only has to read as a number; the manual stresses are
// read in manual mode only.
void fields(Draw& d, Inputs& in) {
  d.number({&in.btf, &in.ttf, &in.Hw, &in.tw, &in.bbf, &in.tbf, &in.gamma_c, &in.fc, &in.fci, &in.eta, &in.L,
            &in.W_sup_d, &in.W_L, &in.n, &in.fpu, &in.fpi, &in.Fi_ni, &in.C_C, &in.e0_mid, &in.e_end});
  d.option(in.profile, 2);
  d.number(in.L1);
  d.number(in.yield_factor);
  d.option(in.limits, 2);
  if (in.limits == StressLimits::manual || d.mode() == Mode::raw) {
    AllowableStresses& m = in.manual;
    d.number({&m.cs, &m.csus, &m.ts, &m.ti_initial, &m.ti_other, &m.ci_initial, &m.ci_other});
  }
}

// The window's defaults; the manual limits start empty there, so a set is typed for manual mode
// (compression positive, tension negative).
Inputs example() {
  Inputs in;
  in.manual = {18, 13.5, -3.2, -1.4, -1.4, 18, 18};
  return in;
}

ShownRows shown(const Result& r, Language language) {
  QStringList texts;
  for (const QStringList& row : general_table(r, language).data) texts << row;
  Result sample = r;
  sample.stations = sampled_rows(r.stations);
  for (const QStringList& row : station_rows(sample)) texts << row;
  return one_row(texts);
}

std::vector<double> station_numbers(const Result& r) {
  std::vector<double> numbers;
  for (const Station& s : r.stations) {
    numbers.insert(numbers.end(), {s.X, s.e, s.M_min, s.M_max, s.M_sus});
    for (const FibreCheck& f : {s.ti, s.ci, s.cs, s.sus, s.ts}) numbers.insert(numbers.end(), {f.stress, f.allowable});
  }
  return numbers;
}

[[maybe_unused]] const bool joined =
    join(calculator<Inputs>("StressBeamBridge", example(), fields, &calculate).shows(shown).finite(station_numbers));

}  // namespace
}  // namespace corvalen::fuzzing
