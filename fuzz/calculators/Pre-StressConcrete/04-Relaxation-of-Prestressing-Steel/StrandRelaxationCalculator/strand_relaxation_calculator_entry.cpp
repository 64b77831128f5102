#include "Pre-StressConcrete/04-Relaxation-of-Prestressing-Steel/StrandRelaxationCalculator/strand_relaxation_calculator.h"
#include "calculators/calculator_entry.h"

namespace corvalen::fuzzing {
namespace {

using namespace StrandRelaxationCalculator;

// The card frame has no gate: the numbers only have to read, the duration as a whole number.
void fields(Draw& d, Inputs& in) {
  d.number(in.fpy);
  d.number(in.E);
  d.number(in.ratio);
  d.whole(in.duration);
}

QStringList shown(const Relaxation& r, Language language) {
  QStringList texts;
  for (const QStringList& row : table(r, language).data) texts << row;
  return texts;
}

[[maybe_unused]] const bool joined =
    join(calculator<Inputs>("StrandRelaxationCalculator", Inputs{}, fields, &calculate).shows(shown));

}  // namespace
}  // namespace corvalen::fuzzing
