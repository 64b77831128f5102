#pragma once

#include <QString>

namespace corvalen::prestressed {

// The value text of the prestressed calculators' tables: a number whose magnitude lies above 0
// and below 0.001 in exponent form with four decimals and a signed exponent of at least two
// digits (4.4894e-04), any other number with `decimals` places (0 gives 0.0000 at four).
QString small_value_text(double value, int decimals);

}  // namespace corvalen::prestressed
