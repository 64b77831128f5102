/*
 * Turns a wrong result into a crash that the fuzzer can keep. The expect functions each test one
 * property of a calculator's outcome and pass the first violation to `finding`, which prints it to
 * stderr and aborts. Because of that, a check that returns has passed, and later code may rely on
 * it.
 */
#include "support/fuzz_checks.h"

#include <QRegularExpression>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "support/finite_texts.h"

namespace corvalen::fuzzing {

void finding(const std::string& target, const std::string& what) {
  std::fprintf(stderr, "\n==FUZZ FINDING== %s: %s\n", target.c_str(), what.c_str());
  std::fflush(stderr);
  std::abort();
}

void expect_finite_texts(const std::string& target, const ShownRows& rows, const InfinityShown& infinity_shown) {
  static const QRegularExpression nan_word(QStringLiteral("\\bnan\\b"), QRegularExpression::CaseInsensitiveOption);
  for (const ShownRow& row : rows) {
    const bool may_show_infinity = infinity_shown && infinity_shown(row);
    for (const QString& text : row.cells) {
      if (!testing::shows_inf_or_nan(text)) continue;
      // The exemption covers infinity alone: in a permitted row a cell with "inf" passes, but one
      // that also holds the word "nan" is still reported.
      if (may_show_infinity && !nan_word.match(text).hasMatch()) continue;
      finding(target, "a success shows \"" + text.toStdString() + "\" in row " + std::to_string(row.position) +
                          " (\"" + row.cells.value(0).toStdString() + "\")");
    }
  }
}

void expect_finite_numbers(const std::string& target, const std::vector<double>& numbers) {
  for (std::size_t i = 0; i < numbers.size(); ++i)
    if (!std::isfinite(numbers[i]))
      finding(target, "a success shows number " + std::to_string(i) + " as " + std::to_string(numbers[i]));
}

void expect_never_negative(const std::string& target, const Quantities& quantities) {
  // Written as !(value >= 0.0) because NaN fails every comparison, so value < 0.0 would let it
  // through. Negative zero passes.
  for (const Quantity& q : quantities)
    if (!(q.value >= 0.0) || !std::isfinite(q.value))
      finding(target, std::string(q.name) + " = " + std::to_string(q.value) + " shown as a result");
}

void expect_described_failure(const std::string& target, const QString& message) {
  if (message.trimmed().isEmpty()) finding(target, "a failure without a description");
}

}  // namespace corvalen::fuzzing
