#include "Pre-StressConcrete/03-Ramberg-Osgood/Ramberg-Osgood/ramberg_osgood.h"
#include "calculators/calculator_entry.h"

namespace corvalen::fuzzing {
namespace {

using namespace RambergOsgood;

// The card frame has no gate: every field only has to read as a number.
void fields(Draw& d, Inputs& in) {
  d.number(in.fpu);
  d.number(in.Ep);
  for (PowerConstants* k : {&in.lr, &in.sr}) {
    d.number(k->A);
    d.number(k->B);
    d.number(k->C);
  }
}

ShownRows shown(const Curves& curves, Language language) {
  QStringList texts;
  for (const QStringList& row : table(curves, language).data) texts << row;
  return one_row(texts);
}

[[maybe_unused]] const bool joined =
    join(calculator<Inputs>("RambergOsgood", Inputs{}, fields, &calculate).shows(shown));

}  // namespace
}  // namespace corvalen::fuzzing
