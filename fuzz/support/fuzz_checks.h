#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

// What makes a fuzz target fail besides the sanitizers: a wrong result taken for a good one.
namespace corvalen::fuzzing {

// Prints what went wrong, where, and stops the run, so libFuzzer keeps the input as a crash.
[[noreturn]] void finding(const std::string& target, const std::string& what);

// A success that shows an infinity or a not-a-number in any of its texts is a finding.
void expect_finite_texts(const std::string& target, const QStringList& texts);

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
