#pragma once

#include <QString>

namespace corvalen {

// The decimal digit that starts at text[i]: any code point Unicode classes as a decimal digit
// (general category Nd) in any script and plane, read whole, so a digit outside the Basic
// Multilingual Plane (a surrogate pair) counts like a Western one.
struct DecimalDigit {
  int value = -1;  // 0..9, or -1 when text[i] starts no decimal digit (or i is past the end)
  int units = 0;   // UTF-16 units the digit takes: 1, or 2 for a surrogate pair
  bool is_digit() const { return value >= 0; }
};

DecimalDigit decimal_digit_at(const QString& text, int i);

}  // namespace corvalen
