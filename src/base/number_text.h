#pragma once

#include <QString>
#include <fmt/format.h>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

// Number texts shown in tables, labels and exports. {fmt} rounds exactly
// (928.125 -> "928.12"), which Qt's QString::number does not.

template <>
struct fmt::formatter<QString> : fmt::formatter<std::string> {
  template <class Context>
  auto format(const QString& s, Context& ctx) const {
    return fmt::formatter<std::string>::format(s.toStdString(), ctx);
  }
};

namespace corvalen {

// Fixed point with `decimals` places: fixed(12.345) == "12.35" (exact rounding of the double).
QString fixed(double value, int decimals = 2);
// Scientific, two decimals, signed exponent of at least two digits: "1.31e-02".
QString sci(double value);
// A whole number as plain digits.
QString whole(long long value);
// The shortest text that reads back as the same double, with ".0" on whole values
// ("300.0", "12.5"), in exponent form below 1e-4 and from 1e16 up ("1e-05", "1e+16").
QString shortest(double value);

// Numbers written straight into a qformat pattern, without a QString between: qformat("{} kN",
// decimals(x)) reads as fixed(x), qformat("{} mm", as_typed(x)) as shortest(x).
struct Decimals {
  double value;
  int places;
};
inline Decimals decimals(double value, int places = 2) { return {value, places}; }
struct Shortest {
  double value;
};
inline Shortest as_typed(double value) { return {value}; }
std::string shortest_utf8(double value);

// A calculation text from a {fmt} pattern: qformat("{:.2f} × {:.2f}", a, b).
template <class... Args>
QString qformat(fmt::format_string<Args...> pattern, Args&&... args) {
  // Formatted on the stack: a calculation text is short, and a results table writes hundreds.
  fmt::memory_buffer text;
  fmt::format_to(std::back_inserter(text), pattern, std::forward<Args>(args)...);
  return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

}  // namespace corvalen

template <>
struct fmt::formatter<corvalen::Decimals> : fmt::formatter<std::string_view> {
  template <class Context>
  auto format(const corvalen::Decimals& d, Context& ctx) const {
    return fmt::format_to(ctx.out(), "{:.{}f}", d.value, d.places);
  }
};

template <>
struct fmt::formatter<corvalen::Shortest> : fmt::formatter<std::string_view> {
  template <class Context>
  auto format(const corvalen::Shortest& s, Context& ctx) const {
    const std::string text = corvalen::shortest_utf8(s.value);
    return fmt::formatter<std::string_view>::format(text, ctx);
  }
};
