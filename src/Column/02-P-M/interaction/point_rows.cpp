/*
 * Builds the results table from the computed points. Each point's numbers become texts in the
 * chosen digit style, and row_of_cells spreads them over a ResultRow's fields; a closing row made
 * the same way carries the info text.
 */
#include "Column/02-P-M/interaction/point_rows.h"

#include "base/number_text.h"

namespace corvalen::interaction {

namespace {

// QStringList::value gives an empty string for an index out of range, so a short name list leaves
// a blank name. mid(4) keeps everything from the fifth cell on, here Mr and the last cell.
ResultRow row_of_cells(int param, const QStringList& point_names, const QStringList& cells) {
  ResultRow row;
  row.param = param;
  row.parameter = point_names.value(param);
  row.formula = cells.value(0);
  row.calculation = cells.value(1);
  row.value = cells.value(2);
  row.unit = cells.value(3);
  row.extra = cells.mid(4);
  return row;
}

}  // namespace

std::vector<ResultRow> point_rows(const InteractionPoints& points, PointDigits digits, const QStringList& point_names,
                                  const QString& info) {
  auto text = [digits](double x) { return digits == PointDigits::shortest ? shortest(x) : fixed(x, 2); };
  std::vector<ResultRow> rows;
  rows.reserve(point_row_count);
  for (int p = 0; p < point_count; ++p) {
    const DesignRow& r = points.rows[p];
    rows.push_back(row_of_cells(p, point_names, {text(r.Pn), text(r.Mn), text(r.phi), text(r.Pr), text(r.Mr), QString()}));
  }
  // The five empty cells keep `info` in the last column, as the second entry of `extra`.
  rows.push_back(row_of_cells(row_info, point_names, {QString(), QString(), QString(), QString(), QString(), info}));
  return rows;
}

// rho_g is already a percentage: 1.57 is written as it is, without a factor of 100.
QString rho_g_text(double rho_g) { return qformat("ρg = {:.2f}%", rho_g); }

}  // namespace corvalen::interaction
