#include "base/number_text.h"

#include <cmath>

namespace corvalen {

QString fixed(double value, int decimals) {
  // Fixed-point texts are ASCII; a stack buffer spares tables of thousands of cells a heap trip.
  fmt::memory_buffer text;
  fmt::format_to(std::back_inserter(text), "{:.{}f}", value, decimals);
  return QString::fromLatin1(text.data(), static_cast<int>(text.size()));
}

QString sci(double value) { return QString::fromStdString(fmt::format("{:.2e}", value)); }

QString whole(long long value) { return QString::fromStdString(fmt::format("{}", value)); }

std::string shortest_utf8(double value) {
  // {fmt}'s default form is Python's repr: shortest round-trip digits, exponent below 1e-4 and
  // from 1e16 up; only the ".0" of a whole value in plain form is ours to add.
  std::string text = fmt::format("{}", value);
  if (std::isfinite(value) && text.find_first_of(".e") == std::string::npos) text += ".0";
  return text;
}

QString shortest(double value) { return QString::fromStdString(shortest_utf8(value)); }

}  // namespace corvalen
