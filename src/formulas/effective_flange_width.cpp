/*
 * Finds the flange width that acts with a beam web and supplies the matching clause and formula
 * text.
 */
#include "formulas/effective_flange_width.h"

#include <algorithm>

namespace corvalen::formulas {

double calculate_be(double bw, double Sw, double Ln, double hf, FlangeBeamType type) {
  if (type == FlangeBeamType::edge) return bw + std::min({Sw / 2.0, Ln / 12.0, 6.0 * hf});
  // The minimum is one side's overhang, hence the doubling: bw 300, Sw 2000, Ln 6000, hf 100 give
  // 300 + 2 × 750 = 1800.
  return bw + 2.0 * std::min({Sw / 2.0, Ln / 8.0, 8.0 * hf});
}

QString be_clause() { return QString::fromUtf8("9-6-3-3-1, جدول 6-9-1"); }

QString be_formula_text(Language language) {
  return language == Language::fa
             ? QString::fromUtf8("be = bw + min(Sw/2, Ln/12, 6*hf) for کناری, bw + 2*min(Sw/2, Ln/8, 8*hf) for وسطی")
             : QStringLiteral("be = bw + min(Sw/2, Ln/12, 6*hf) for Edge, bw + 2*min(Sw/2, Ln/8, 8*hf) for Interior");
}

}  // namespace corvalen::formulas
