#include "Beam/07-Serviceability/Section_I_crack_UnCrack/cracked_section.h"
#include "calculators/calculator_entry.h"

namespace corvalen::fuzzing {
namespace {

using namespace SectionICrackUnCrack;

// The window reads texts: the fields are drawn as numbers and typed as the shortest texts that
// read back.
struct Typed {
  double b, h, d, d_prime, n_t, ds, n_prime, ds_prime, fc, fy, Es;
};

QString typed(double x) { return QString::number(x, 'g', 17); }

Outcome<ResultSteps> calculate_typed(const Typed& t, Language language) {
  return calculate(Inputs{typed(t.b), typed(t.h), typed(t.d), typed(t.d_prime), typed(t.n_t), typed(t.ds),
                          typed(t.n_prime), typed(t.ds_prime), typed(t.fc), typed(t.fy), typed(t.Es)},
                   language);
}

// The gate: all eleven > 0.
void fields(Draw& d, Typed& t) {
  d.positive({&t.b, &t.h, &t.d, &t.d_prime, &t.n_t, &t.ds, &t.n_prime, &t.ds_prime, &t.fc, &t.fy, &t.Es});
}

Quantities section(const ResultSteps& steps) {
  return shown_values(steps, {{"As", As}, {"As'", As_prime}, {"I_g", I_g}, {"c", c}, {"I_cr", I_cr}});
}

[[maybe_unused]] const bool joined =
    join(calculator<Typed>("Section_I_crack_UnCrack", {300, 500, 450, 50, 4, 20, 2, 16, 25, 400, 200000}, fields,
                              &calculate_typed)
             .never_negative(section));

}  // namespace
}  // namespace corvalen::fuzzing
