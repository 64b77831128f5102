// The input-number parsers against a transcription of the input rule: the trimmed text, code point
// by code point, with every decimal digit of any script written as its ASCII digit, must match
// [+-](digits[.digits] | .digits)[(e|E)[+-]digits] and read as a finite number; an empty text is
// missing. Both must agree on the kind and, for a number, on every bit of the value. A whole
// number must match [+-]digits and read as its value, saturated at the largest whole number.

#include <QString>
#include <QVector>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <regex>

#include "base/input_number.h"
#include "support/fuzz_checks.h"
#include "support/fuzz_target.h"

namespace corvalen::fuzzing {

namespace {

const char* const kTarget = "input_number";

// Characters a typed number is made of, and its near misses: Western, Persian, Arabic-Indic,
// fullwidth, Devanagari and Mathematical Bold digits, signs, points, separators, blanks, letters of
// inf and nan, a superscript two, the zero-width non-joiner and lone surrogate halves.
const char16_t kAlphabet[] = {
    u'0', u'1', u'2', u'5', u'9', u'+', u'-', u'.', u'e', u'E', u' ', u'\t', u'\n', 0x06F0, 0x06F5, 0x06F9,
    0x0660, 0x0665, 0x0669, 0xFF10, 0xFF19, 0x0966, 0x096F, 0x066B, u',', u'_', u'i', u'n', u'f', u'a',
    0x00A0, 0x2007, 0x00B2, 0x200C, 0xD835, 0xDFCF, 0xD835, 0xDFD7, 0xDFCE, 0xD800,
};

// The text of the fuzzer's bytes: by the first byte's low bits, UTF-8, raw UTF-16 units (lone
// surrogates included) or characters of the alphabet.
QString text_of(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return QString();
  const std::uint8_t how = data[0] % 3;
  ++data;
  --size;
  if (how == 0) return QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<int>(size));
  QString text;
  if (how == 1) {
    for (std::size_t i = 0; i + 1 < size; i += 2) text += QChar(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
    return text;
  }
  constexpr std::size_t n = sizeof(kAlphabet) / sizeof(kAlphabet[0]);
  for (std::size_t i = 0; i < size; ++i) text += QChar(kAlphabet[data[i] % n]);
  return text;
}

// The trimmed text with every decimal digit written as its ASCII digit and anything else beyond
// ASCII as "?".
std::string ascii_of(const QString& trimmed) {
  std::string ascii;
  for (uint code_point : trimmed.toUcs4()) {
    if (QChar::category(code_point) == QChar::Number_DecimalDigit && QChar::digitValue(code_point) >= 0)
      ascii += static_cast<char>('0' + QChar::digitValue(code_point));
    else
      ascii += code_point < 0x80 ? static_cast<char>(code_point) : '?';
  }
  return ascii;
}

std::optional<long long> whole_by_the_rule(const QString& text) {
  const std::string ascii = ascii_of(text.trimmed());
  static const std::regex whole("[+-]?[0-9]+");
  if (!std::regex_match(ascii, whole)) return std::nullopt;
  long long value = 0;
  for (char c : ascii) {
    if (c < '0' || c > '9') continue;
    const int digit = c - '0';
    value = value > (LLONG_MAX - digit) / 10 ? LLONG_MAX : value * 10 + digit;
  }
  return ascii[0] == '-' ? -value : value;
}

InputNumber by_the_rule(const QString& text) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) return {InputNumber::Kind::missing, 0.0};
  const std::string ascii = ascii_of(trimmed);
  static const std::regex number("[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?");
  if (!std::regex_match(ascii, number)) return {InputNumber::Kind::invalid, 0.0};
  const double value = std::strtod(ascii.c_str(), nullptr);
  if (!std::isfinite(value)) return {InputNumber::Kind::invalid, 0.0};
  return {InputNumber::Kind::number, value};
}

const char* kind_name(InputNumber::Kind kind) {
  switch (kind) {
    case InputNumber::Kind::missing: return "missing";
    case InputNumber::Kind::invalid: return "not a number";
    case InputNumber::Kind::number: return "a number";
  }
  return "?";
}

}  // namespace

std::vector<std::string> builtin_inputs() {
  std::vector<std::string> inputs;
  for (const char* text : {"12", "  12 ", "۱۲", "١٢", "1.2e1", "5.", "+.5", "-3", "۱.۵", "1E+2", "۱۲3", "", "   ",
                           "12,5", "1٫5", "--1", ".", "abc", "inf", "nan", "1e", "1_000", "1e999", "e5", "²",
                           "4.9e-324", "1.7976931348623157e308", "\U0001D7CF\U0001D7D0", "-\U0001E951\U0001E950",
                           "\U00011067\u06F2", "１２", "1e-400", "0x10"})
    inputs.push_back(std::string(1, '\0') + text);
  return inputs;
}

}  // namespace corvalen::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace corvalen;
  using namespace corvalen::fuzzing;
  const QString text = text_of(data, size);
  const InputNumber got = parse_input_number(text);
  const InputNumber expected = by_the_rule(text);
  const std::string shown = "\"" + text.toStdString() + "\"";
  if (got.kind != expected.kind)
    finding(kTarget, shown + " reads as " + kind_name(got.kind) + ", the rule says " + kind_name(expected.kind));
  if (got.kind == InputNumber::Kind::number) {
    if (!std::isfinite(got.value)) finding(kTarget, shown + " reads as a number that is not finite");
    if (std::memcmp(&got.value, &expected.value, sizeof(double)) != 0)
      finding(kTarget, shown + " reads as " + std::to_string(got.value) + ", the rule says " +
                           std::to_string(expected.value));
  }
  const std::optional<long long> whole = parse_whole_number(text);
  const std::optional<long long> whole_expected = whole_by_the_rule(text);
  if (whole != whole_expected)
    finding(kTarget, shown + " reads as the whole number " + (whole ? std::to_string(*whole) : "none") +
                         ", the rule says " + (whole_expected ? std::to_string(*whole_expected) : "none"));
  return 0;
}
