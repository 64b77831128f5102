#include "base/input_number.h"

#include <climits>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>

#include "base/decimal_digit.h"

namespace corvalen {

namespace {

// Collects the number as ASCII so the C-locale conversion reads it.
bool to_ascii_number(const QString& text, std::string& out) {
  int i = 0;
  const int n = text.size();
  auto take_digits = [&]() {
    int count = 0;
    for (DecimalDigit digit = decimal_digit_at(text, i); digit.is_digit(); digit = decimal_digit_at(text, i)) {
      out += static_cast<char>('0' + digit.value);
      i += digit.units;
      ++count;
    }
    return count;
  };
  auto take_sign = [&]() {
    if (i < n && (text.at(i) == '+' || text.at(i) == '-')) out += static_cast<char>(text.at(i++).unicode());
  };
  take_sign();
  int mantissa_digits = take_digits();
  if (i < n && text.at(i) == '.') {
    out += '.';
    ++i;
    mantissa_digits += take_digits();
  }
  if (mantissa_digits == 0) return false;
  if (i < n && (text.at(i) == 'e' || text.at(i) == 'E')) {
    out += 'e';
    ++i;
    take_sign();
    if (take_digits() == 0) return false;
  }
  return i == n;
}

}  // namespace

InputNumber parse_input_number(const QString& text) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) return {InputNumber::Kind::missing, 0.0};
  std::string ascii;
  if (!to_ascii_number(trimmed, ascii)) return {InputNumber::Kind::invalid, 0.0};
  // strtod follows the C locale's decimal point; the program never changes LC_NUMERIC from "C",
  // but read through a locale-independent path anyway by replacing the point if needed.
  const char* point = std::localeconv()->decimal_point;
  if (point && point[0] != '.' && point[0] != '\0') {
    for (char& c : ascii)
      if (c == '.') c = point[0];
  }
  char* end = nullptr;
  const double value = std::strtod(ascii.c_str(), &end);
  // A value too large for a double overflows to infinity: not a usable number.
  if (!std::isfinite(value)) return {InputNumber::Kind::invalid, 0.0};
  return {InputNumber::Kind::number, value};
}

std::optional<long long> parse_whole_number(const QString& text) {
  const QString t = text.trimmed();
  int i = 0;
  bool negative = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
  if (i == t.size()) return std::nullopt;
  long long value = 0;
  while (i < t.size()) {
    const DecimalDigit digit = decimal_digit_at(t, i);
    if (!digit.is_digit()) return std::nullopt;
    value = value > (LLONG_MAX - digit.value) / 10 ? LLONG_MAX : value * 10 + digit.value;
    i += digit.units;
  }
  return negative ? -value : value;
}

}  // namespace corvalen
