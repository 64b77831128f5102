/*
 * Formats by magnitude, so that a tiny non-zero result keeps its leading digits instead of
 * rounding away to zeros.
 */
#include "Pre-StressConcrete/small_value_text.h"

#include <cmath>

#include "base/number_text.h"

namespace corvalen::prestressed {

QString small_value_text(double value, int decimals) {
  const double magnitude = std::fabs(value);
  if (magnitude > 0.0 && magnitude < 0.001) return qformat("{:.4e}", value);
  return fixed(value, decimals);
}

}  // namespace corvalen::prestressed
