#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

// What makes a fuzz target fail besides the sanitizers: a wrong result taken for a good one.
namespace corvalen::fuzzing {

// Prints what went wrong, where, and stops the run, so libFuzzer keeps the input as a crash.
[[noreturn]] void finding(const std::string& target, const std::string& what);

// One row of what a success shows: its table (0 for the first; −1 for the warnings and
// informations), its place in the table and its texts.
struct ShownRow {
  int table = 0;
  int position = 0;
  QStringList cells;
  int param = -1;  // a result row's index into its `param_names` (its Parameter cell is then empty)
};
using ShownRows = std::vector<ShownRow>;
// Rows that show "inf" on purpose (a quadratic without a real root read as no steel that
// works, flagged by its check row).
using InfinityShown = std::function<bool(const ShownRow&)>;

// A success that shows a not-a-number, or an infinity outside the rows `infinity_shown` names,
// in any of its texts is a finding.
void expect_finite_texts(const std::string& target, const ShownRows& rows, const InfinityShown& infinity_shown = {});

// Numbers a success shows as texts: each a finite number.
void expect_finite_numbers(const std::string& target, const std::vector<double>& numbers);

// An area, a count or another quantity that cannot be negative: a finite number >= 0.
struct Quantity {
  const char* name;
  double value;
};
using Quantities = std::vector<Quantity>;
void expect_never_negative(const std::string& target, const Quantities& quantities);

// A failure is reported with a description.
void expect_described_failure(const std::string& target, const QString& message);

}  // namespace corvalen::fuzzing
