#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "Pre-StressConcrete/05-Beam-Bridge/03-Check-Shear/Shear-Beam/shear_beam.h"
#include "base/workbook.h"

// The station table of the shear analysis: its columns by method, its cell texts and its sheet.
namespace corvalen::ShearBeam {

// The table's columns for rows computed by `method`, the common columns first: 20 for ACI 318,
// 18 for AASHTO LRFD (whose rows keep PhiVc for the charts without a column).
const std::vector<Key>& columns(Method method);
QString header(Key key);  // "X (m)", "sin(α)", "Av/s (mm²/mm)", ... the same in both languages
int decimals(Key key);    // 6 for eps_s, sin_alpha and Av_s, 2 for the others

// A cell: the value with its decimals, or `not_checked` of `language` where the row has none.
QString cell_text(const StationRow& row, Key key, Language language);

struct StationTable {
  QStringList headers;
  std::vector<QStringList> cells;  // one list per station, in column order
};

// The rows laid out in the columns of the method that computed them.
StationTable station_table(const ShearAnalysis& analysis, Language language);

// The sheet of an export: the same headers, the numbers at full precision, and `not_checked`
// where a row has no value.
WorkbookSheet station_sheet(const ShearAnalysis& analysis, Language language);

}  // namespace corvalen::ShearBeam
