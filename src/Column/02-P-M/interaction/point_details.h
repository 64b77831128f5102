#pragma once

#include <QStringList>
#include <array>
#include <vector>

#include "Column/02-P-M/interaction/interaction_points.h"
#include "base/language.h"
#include "base/workbook.h"

namespace corvalen::interaction {

// The details table, one row of eight texts per record A to E: the letter; C, a and β with two
// decimals; Cs and Pn in kN and Mn in kN·m (signed) with two decimals; the notes.
std::vector<QStringList> details_rows(const std::array<PointRecord, point_count>& records);

// The details table's headers in a language.
QStringList details_headers(Language language);

// The details export: one sheet headed by the dialog's headers in its language.
WorkbookSheet details_sheet(const std::array<PointRecord, point_count>& records, Language language);

}  // namespace corvalen::interaction
