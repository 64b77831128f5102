/*
 * Formats checked numbers for the calculation texts of the torsion tables.
 */
#include "Beam/04-Torsion/torsion_rows.h"

#include "base/number_text.h"

namespace corvalen::torsion_shear {

QString num(double value) { return fixed(checked_finite(value), 2); }

}  // namespace corvalen::torsion_shear
