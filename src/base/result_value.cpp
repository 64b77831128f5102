/*
 * Picks the cell text by the kind of value held; the format is consulted only for a real.
 */
#include "base/result_value.h"

#include "base/number_text.h"

namespace corvalen {

QString format_value(const ResultValue& value) {
  const auto& raw = value.raw();
  if (const long long* n = std::get_if<long long>(&raw)) return whole(*n);
  if (const QString* s = std::get_if<QString>(&raw)) return *s;
  const double x = std::get<double>(raw);
  switch (value.format()) {
    case ValueFormat::scientific: return sci(x);
    case ValueFormat::six_decimals: return fixed(x, 6);
    case ValueFormat::shortest: return shortest(x);
    case ValueFormat::two_decimals: break;
  }
  // two_decimals breaks out of the switch to reach this return.
  return fixed(x, 2);
}

}  // namespace corvalen
