#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "Column/02-P-M/interaction/interaction_points.h"
#include "base/result_row.h"

namespace corvalen::interaction {

// Rows of the results table in order; `param` of each row indexes `point_names`.
enum PointRow { row_A, row_B, row_C, row_D, row_E, row_info, point_row_count };

// How the numbers of the point rows are written.
enum class PointDigits {
  shortest,      // the shortest text that reads back as the same double (0.0, 0.6375, -3.2e-05)
  two_decimals,  // 0.00, 0.64
};

// The six rows of seven cells: for A to E the name, Pn, Mn, Φ, Pr and Mr and an empty last cell;
// then the name of the sixth row, five empty cells and `info` (the ρg and status text). The cells
// sit in ResultRow's fields in column order (parameter, formula, calculation, value, unit, extra).
std::vector<ResultRow> point_rows(const InteractionPoints& points, PointDigits digits, const QStringList& point_names,
                                  const QString& info);

// "ρg = 1.57%".
QString rho_g_text(double rho_g);

}  // namespace corvalen::interaction
