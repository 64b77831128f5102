#pragma once

#include <QString>

#include "base/language.h"

// The effective width of the flange a slab forms on a T-beam. Lengths in mm.
namespace corvalen::formulas {

enum class FlangeBeamType { edge, interior };  // the beam-type list's items in order

// Edge: bw + min(Sw/2, Ln/12, 6 hf); interior: bw + 2 min(Sw/2, Ln/8, 8 hf). Unrounded, unchecked.
double calculate_be(double bw, double Sw, double Ln, double hf, FlangeBeamType type);

// The clause printed beside be, the same in both languages.
QString be_clause();
// The be formula with the beam types named in a language's items.
QString be_formula_text(Language language);

}  // namespace corvalen::formulas
