/*
 * Turns the typed section into Ag, Ast, P0, Pr0 and Pr_max and lays them out as result rows. The
 * figures come from formulas::calculate_axial_load; the code here checks them, converts forces
 * from N to kN and writes out the worked calculations. The payload keeps the unconverted forces,
 * while the rows show kN.
 */
#include "Column/01-Compression-Pure/Compression/axial_load_capacity.h"

#include "Column/01-Compression-Pure/axial_column_texts.h"
#include "base/math_guard.h"
#include "base/number_text.h"
#include "base/result_rows.h"

namespace corvalen::Compression {

Outcome<Calculated<formulas::AxialLoad>> calculate(const Inputs& in, Language language) {
  return guarded([&] {
    for (double x : {in.fc, in.fy, in.b, in.h, in.n, in.db}) checked_finite(x);
    Calculated<formulas::AxialLoad> out;
    out.payload = formulas::calculate_axial_load(in.fc, in.fy, in.b, in.h, in.n, in.db, in.column_type);
    const formulas::AxialLoad& r = out.payload;
    // Finite inputs can still overflow once multiplied, so the results are checked again before
    // any text is made from them.
    for (double x : {r.Ag, r.Ast, r.P0, r.Pr0, r.Pr_max}) checked_finite(x);
    // Example with fc 30, fy 400, b and h 400, n 8, db 20 and a tied column: Ag 160000, Ast
    // 2513.27, P0 about 5021 kN, then 0.65 gives Pr0 about 3264 kN and 0.8 gives Pr_max about 2611
    // kN.
    const double P0_kN = r.P0 / 1000.0, Pr0_kN = r.Pr0 / 1000.0, Pr_max_kN = r.Pr_max / 1000.0;

    const QString empty, mm2 = QString::fromUtf8("mm²"), kN = QStringLiteral("kN"), none = QStringLiteral("-");
    const QStringList no_note{empty, empty};
    // Push order follows Row, which puts each factor just before the force that uses it.
    auto& rows = out.steps.rows;
    rows.push_back(make_row(Ag, QStringLiteral("Ag = b * h"), qformat("{:.2f} * {:.2f} = {:.2f}", in.b, in.h, r.Ag),
                            r.Ag, mm2, no_note));
    rows.push_back(make_row(Ast, QString::fromUtf8("Ast = n * 0.25 * π * db²"),
                            qformat("{:.2f} * 0.25 * π * {:.2f}² = {:.2f}", in.n, in.db, r.Ast), r.Ast, mm2, no_note));
    rows.push_back(make_row(P0, QStringLiteral("P0 = 0.85 * fc * (Ag - Ast) + fy * Ast"),
                            qformat("0.85 * {:.2f} * ({:.2f} - {:.2f}) + {:.2f} * {:.2f} = {:.2f}", in.fc, r.Ag, r.Ast,
                                    in.fy, r.Ast, P0_kN),
                            P0_kN, kN, no_note));
    rows.push_back(make_row(phi, QString::fromUtf8("Φ = 0.65 for Tied, 0.75 for Spiral"),
                            axial_column::factor_calculation(texts(), language, in.column_type, r.phi), r.phi, none,
                            no_note));
    rows.push_back(make_row(Pr0, QString::fromUtf8("Pr0 = Φ * P0"), qformat("{:.2f} * {:.2f} = {:.2f}", r.phi, P0_kN, Pr0_kN),
                            Pr0_kN, kN, no_note));
    rows.push_back(make_row(alpha, QString::fromUtf8("α = 0.8 for Tied, 0.85 for Spiral"),
                            axial_column::factor_calculation(texts(), language, in.column_type, r.alpha), r.alpha, none,
                            no_note));
    rows.push_back(make_row(Pr_max, QString::fromUtf8("Pr_max = α * Pr0"),
                            qformat("{:.2f} * {:.2f} = {:.2f}", r.alpha, Pr0_kN, Pr_max_kN), Pr_max_kN, kN, no_note));
    return out;
  });
}

}  // namespace corvalen::Compression
