/*
 * Finds the gross column area that carries a given axial load at a chosen steel ratio, then words
 * the result as three table rows. The inputs are screened first, and the arithmetic runs inside a
 * guard so that a thrown math error comes back as a failure.
 */
#include "Column/01-Compression-Pure/Ag-CompressionOnly/column_section_area.h"

#include "Column/01-Compression-Pure/axial_column_texts.h"
#include "base/math_guard.h"
#include "base/number_text.h"
#include "base/result_rows.h"

namespace corvalen::AgCompressionOnly {

SectionArea calculate_section_area(double fc, double fy, double Pu, double rho_g, ColumnType type) {
  SectionArea r;
  r.phi = formulas::axial_phi(type);
  r.alpha = formulas::axial_alpha(type);
  // Strength per mm² of gross area. A tied column with fc = 25, fy = 400 and ρg = 0.02 gives 0.8 *
  // 0.65 * (20.825 + 8) = 14.989 MPa.
  const double resistance = r.alpha * r.phi * (0.85 * fc * (1.0 - rho_g) + fy * rho_g);
  // Pu goes from kN to N so that dividing by MPa yields mm²: 1000 kN over 14.989 is about 66716
  // mm².
  r.Ag = checked_div(checked_finite(Pu * 1000.0), checked_finite(resistance));
  return r;
}

Outcome<Calculated<SectionArea>> calculate(const Inputs& in, Language language) {
  // Must precede the ratio test, which a NaN would pass because comparing it with 1.0 is false.
  for (double x : {in.fc, in.fy, in.Pu, in.rho_g})
    if (!std::isfinite(x)) return fail(QString::fromUtf8(kMathRange));
  // A 2 typed for 2 % could otherwise still give a positive resistance, and so a believable but
  // far too small area.
  if (in.rho_g >= 1.0) return refusal(texts().text(language, QStringLiteral("error_rho_g_ratio")));

  return guarded([&] {
    Calculated<SectionArea> out;
    out.payload = calculate_section_area(in.fc, in.fy, in.Pu, in.rho_g, in.column_type);
    const SectionArea& r = out.payload;

    const QString empty;
    const QStringList no_note{empty, empty};
    auto& rows = out.steps.rows;
    rows.push_back(make_row(phi, QStringLiteral("Φ = 0.65 for Tied, 0.75 for Spiral"),
                            axial_column::factor_calculation(texts(), language, in.column_type, r.phi), r.phi,
                            QStringLiteral("-"), no_note));
    rows.push_back(make_row(alpha, QStringLiteral("α = 0.8 for Tied, 0.85 for Spiral"),
                            axial_column::factor_calculation(texts(), language, in.column_type, r.alpha), r.alpha,
                            QStringLiteral("-"), no_note));
    rows.push_back(make_row(Ag, QString::fromUtf8("Ag = Pu / (α * Φ * (0.85 * fc * (1 - ρg) + fy * ρg))"),
                            qformat("{:.2f} / ({:.2f} * {:.2f} * (0.85 * {:.2f} * (1 - {:.2f}) + {:.2f} * {:.2f})) = {:.2f}",
                                    in.Pu, r.alpha, r.phi, in.fc, in.rho_g, in.fy, in.rho_g, r.Ag),
                            r.Ag, QString::fromUtf8("mm²"), no_note));
    return out;
  });
}

}  // namespace corvalen::AgCompressionOnly
