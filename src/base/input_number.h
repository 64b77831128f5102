#pragma once

#include <QString>
#include <optional>

namespace corvalen {

// An input text read as a number: missing (empty), not a number, or a value.
struct InputNumber {
  enum class Kind { missing, invalid, number };
  Kind kind = Kind::missing;
  double value = 0.0;

  bool is_number() const { return kind == Kind::number; }
  bool is_positive() const { return kind == Kind::number && value > 0.0; }
};

// Blanks around are ignored; any Unicode decimal digit of any plane counts (Western, Persian,
// Arabic-Indic, Mathematical Bold, ...);
// only "." is the decimal point; optional sign and exponent. "inf", "nan", "12,5", "1٫5" are invalid.
InputNumber parse_input_number(const QString& text);

// A whole number as typed: blanks around it and a sign allowed, decimal digits of any script and
// plane; a fraction, an exponent or anything else is unreadable. Too many digits read as the
// largest whole number, for the caller's own limit to refuse.
std::optional<long long> parse_whole_number(const QString& text);

}  // namespace corvalen
