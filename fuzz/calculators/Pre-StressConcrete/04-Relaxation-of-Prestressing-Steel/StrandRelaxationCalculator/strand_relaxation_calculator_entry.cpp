/*
 * Fuzzes the StrandRelaxationCalculator calculation and splits the check of its output in two:
 * shown formats a sample of the rows as texts, while year_numbers hands over the numbers of every
 * row.
 */
#include "Pre-StressConcrete/04-Relaxation-of-Prestressing-Steel/StrandRelaxationCalculator/strand_relaxation_calculator.h"
#include "calculators/calculator_entry.h"

namespace corvalen::fuzzing {
namespace {

using namespace StrandRelaxationCalculator;

// The card frame has no gate: the numbers only have to read, the duration as a whole number.
void fields(Draw& d, Inputs& in) {
  d.number({&in.fpy, &in.E, &in.ratio});
  d.whole(in.duration);
}

ShownRows shown(const Relaxation& r, Language language) {
  // Only the copy's rows are thinned; table still gets the other members unchanged.
  Relaxation sample = r;
  sample.rows = sampled_rows(r.rows);
  QStringList texts;
  for (const QStringList& row : table(sample, language).data) texts << row;
  return one_row(texts);
}

std::vector<double> year_numbers(const Relaxation& r) {
  // fpi belongs to the whole result, so it goes in once, ahead of seven numbers a row.
  std::vector<double> numbers{r.fpi};
  for (const YearRow& y : r.rows)
    numbers.insert(numbers.end(), {y.hours, y.fp_LR, y.fp_SR, y.Ep_eff_LR, y.Ep_eff_SR, y.ratio_LR, y.ratio_SR});
  return numbers;
}

[[maybe_unused]] const bool joined =
    join(calculator<Inputs>("StrandRelaxationCalculator", Inputs{}, fields, &calculate)
             .shows(shown)
             .finite(year_numbers));

}  // namespace
}  // namespace corvalen::fuzzing
