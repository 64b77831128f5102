// Number texts read back: `shortest` as the same double (and in exponent form exactly below 1e-4
// and from 1e16 up), `fixed` and `sci` within half a unit of their last digit, `whole` as its
// digits, and the prestressed tables' small-value texts within their rounding.

#include <QRegularExpression>
#include <cmath>
#include <cstring>
#include <limits>

#include "Pre-StressConcrete/small_value_text.h"
#include "base/input_number.h"
#include "base/number_text.h"
#include "support/fuzz_checks.h"
#include "support/fuzz_draw.h"
#include "support/fuzz_target.h"

namespace corvalen::fuzzing {

namespace {

const char* const kTarget = "number_text";

// Seventeen significant digits identify a double exactly, so the value in a finding can be typed
// back to reproduce it.
std::string describe(const QString& text, double x) {
  char bits[64];
  std::snprintf(bits, sizeof bits, " (from %.17g)", x);
  return "\"" + text.toStdString() + "\"" + bits;
}

// The number a text reads as; a finding when it reads as none.
double read_back(const QString& text, double x, const char* what) {
  const InputNumber n = parse_input_number(text);
  if (!n.is_number()) finding(kTarget, std::string(what) + " " + describe(text, x) + " does not read back");
  // Reached only for a real number, since `finding` does not return.
  return n.value;
}

// The gap from x to the next double above it, 2^-52 at 1.0. The rounding checks allow two of these
// on top of half a unit of the last digit, for the error of reading the text back and subtracting.
double ulp(double x) { return std::fabs(std::nextafter(x, std::numeric_limits<double>::infinity()) - x); }

// A value that is no finite number is written as the word, so the frame's last guard can see it
// ("nan" keeps the sign bit as "-nan").
void expect_non_finite_word(const QString& text, double x, const char* what) {
  const QString word = std::isnan(x) ? QStringLiteral("nan") : QStringLiteral("inf");
  const QString expected = std::signbit(x) ? "-" + word : word;
  if (text != expected)
    finding(kTarget, std::string(what) + " " + describe(text, x) + " is not " + expected.toStdString());
}

void check_shortest(double x) {
  const QString text = shortest(x);
  // Infinities and NaN leave here, before `read_back`, which would report their words as texts
  // that are not numbers.
  if (!std::isfinite(x)) return expect_non_finite_word(text, x, "shortest");
  const double back = read_back(text, x, "shortest");
  // Comparing bytes rather than using == also catches a lost sign of zero, because -0.0 == 0.0
  // holds.
  if (std::memcmp(&back, &x, sizeof x) != 0)
    finding(kTarget, "shortest " + describe(text, x) + " reads back otherwise");
  const bool exponent = text.contains('e');
  const double m = std::fabs(x);
  // Zero is excluded by hand, as it lies below 1e-4 but must be written plainly. At the limits,
  // 0.0001 and 9999999999999998.0 stay plain, while 1e-05 and 1e16 take the exponent.
  if (exponent != (m != 0.0 && (m < 1e-4 || m >= 1e16)))
    finding(kTarget, "shortest " + describe(text, x) + (exponent ? " takes" : " lacks") + " the exponent form");
  if (!exponent && !text.contains('.')) finding(kTarget, "shortest " + describe(text, x) + " has no decimal point");
}

void check_fixed(double x, int decimals) {
  const QString text = fixed(x, decimals);
  if (!std::isfinite(x)) return expect_non_finite_word(text, x, "fixed");
  const double back = read_back(text, x, "fixed");
  const int point = text.indexOf('.');
  // With 0 decimals there must be no point at all; otherwise exactly `decimals` characters follow
  // it, trailing zeros included.
  if ((decimals == 0) != (point < 0) || (point >= 0 && text.size() - point - 1 != decimals))
    finding(kTarget, "fixed " + describe(text, x) + " has not " + std::to_string(decimals) + " decimals");
  if (std::fabs(back - x) > 0.5 * std::pow(10.0, -decimals) + 2 * ulp(x))
    finding(kTarget, "fixed " + describe(text, x) + " is not rounded to the nearest");
}

void check_sci(double x) {
  const QString text = sci(x);
  if (!std::isfinite(x)) return expect_non_finite_word(text, x, "sci");
  static const QRegularExpression form(QStringLiteral("^-?[0-9]\\.[0-9]{2}e[+-][0-9]{2,3}$"));
  if (!form.match(text).hasMatch()) finding(kTarget, "sci " + describe(text, x) + " is not d.dde±XX");
  // Three digits of the largest doubles round to 1.80e+308, past the double range.
  if (std::fabs(x) >= 1.795e308) return;
  const double back = read_back(text, x, "sci");
  // The text's own exponent sets the size of its last digit. 12.345 written as 1.23e+01 has
  // exponent 1, so the allowance is 0.005 * 10 = 0.05 and the error of 0.045 passes.
  const int exponent = text.mid(text.indexOf('e') + 1).toInt();
  if (std::fabs(back - x) > 0.5e-2 * std::pow(10.0, exponent) * (1 + 1e-12) + 2 * ulp(x))
    finding(kTarget, "sci " + describe(text, x) + " is not rounded to the nearest");
}

void check_small_value(double x, int decimals) {
  if (!std::isfinite(x)) return;
  const QString text = prestressed::small_value_text(x, decimals);
  const double back = read_back(text, x, "small value");
  const double m = std::fabs(x);
  if (m > 0.0 && m < 0.001) {
    static const QRegularExpression form(QStringLiteral("^-?[0-9]\\.[0-9]{4}e[+-][0-9]{2,3}$"));
    if (!form.match(text).hasMatch()) finding(kTarget, "small value " + describe(text, x) + " is not d.dddde±XX");
    const int exponent = text.mid(text.indexOf('e') + 1).toInt();
    if (std::fabs(back - x) > 0.5e-4 * std::pow(10.0, exponent) * (1 + 1e-12) + 2 * ulp(x))
      finding(kTarget, "small value " + describe(text, x) + " is not rounded to the nearest");
  } else if (std::fabs(back - x) > 0.5 * std::pow(10.0, -decimals) + 2 * ulp(x)) {
    finding(kTarget, "small value " + describe(text, x) + " is not rounded to the nearest");
  }
}

void check_whole(long long n) {
  const QString text = whole(n);
  // Compared as text, so a digit separator, a plus sign or a leading zero would fail even though
  // the value is the same.
  if (text.toStdString() != std::to_string(n))
    finding(kTarget, "whole \"" + text.toStdString() + "\" is not " + std::to_string(n));
}

}  // namespace

// Each input follows the order of the draws in the entry point: nine bytes for x, one for the
// decimals, then filler for the whole number. The first 0x7f selects scaling by 2^((127 - 64) /
// 8), which turns the example 4 into 939.
std::vector<std::string> builtin_inputs() {
  std::vector<std::string> inputs;
  for (double x : {300.0, 12.5, 1e-05, 1e16, 0.0001, 1e15, 0.1 + 0.2, -2.0, 0.0, -0.0, 928.125, 0.125, 12.345,
                   9.995, 0.0015, 4.4894e-04, 9.99999e-4, 5e-324, 1.7976931348623157e308, 9999999999999998.0,
                   9.999999999999999e-05, std::nan(""), HUGE_VAL, -HUGE_VAL})
    for (int decimals : {0, 2, 4, 6})
      inputs.push_back(raw_value_bytes(x) + static_cast<char>(decimals) + std::string(8, '\x7f'));
  return inputs;
}

}  // namespace corvalen::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace corvalen::fuzzing;
  // Raw mode lets NaN, infinities and negative values through to the checks. The order x,
  // decimals, whole number must match `builtin_inputs`.
  Draw d(data, size, Mode::raw);
  double x = 1.0;
  d.number(x);
  int decimals = 2;
  d.option(decimals, 21);
  long long n = 4;
  d.whole(n);
  check_shortest(x);
  check_fixed(x, decimals);
  check_sci(x);
  // The remainder keeps this check to 0 to 6 decimals, so a draw of 20 becomes 6.
  check_small_value(x, decimals % 7);
  check_whole(n);
  return 0;
}
