#include "Pre-StressConcrete/05-Beam-Bridge/02-Check-Moment/CheckMoment/check_moment.h"
#include "Pre-StressConcrete/05-Beam-Bridge/02-Check-Moment/CheckMoment/check_moment_example.h"
#include "calculators/calculator_entry.h"

namespace corvalen::fuzzing {
namespace {

using namespace CheckMoment;

// The gate wants every shown field a number >= 0: the span only with unbonded tendons, bw and Hf
// only for a T-section; hidden fields keep their texts (the example's).
void fields(Draw& d, Inputs& in) {
  d.option(in.standard, 2);
  d.option(in.tendon, 2);
  d.option(in.section, 2);
  const bool raw = d.mode() == Mode::raw;
  if (raw || in.tendon == Tendon::unbonded) d.non_negative(in.Ln);
  d.non_negative(in.b);
  if (raw || in.section == SectionShape::tee) {
    d.non_negative(in.bw);
    d.non_negative(in.Hf);
  }
  d.non_negative({&in.H, &in.n_Strand, &in.Asp_i, &in.dp, &in.nb, &in.db, &in.ds, &in.nb_prime, &in.db_prime,
                  &in.ds_prime, &in.fc, &in.fy, &in.fpe, &in.fpu, &in.fpy});
}

[[maybe_unused]] const bool joined =
    join(calculator<Inputs>("CheckMoment", check_moment_testing::default_inputs(), fields, &calculate)
             .never_negative([](const Calculated<Values>& c) {
               const Values& v = c.payload;
               return Quantities{{"Asp", v.Asp}, {"As", v.As}, {"A's", v.As_prime}};
             }));

}  // namespace
}  // namespace corvalen::fuzzing
