#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "Pre-StressConcrete/05-Beam-Bridge/01-Check-Stress/StressBeam-Bridge/stress_beam_bridge.h"
#include "base/result_row.h"
#include "base/workbook.h"

// The girder's two tables as the window shows them, and its workbook.
namespace corvalen::StressBeamBridge {

// The general rows in table order.
enum GeneralRow {
  row_Yo, row_A, row_I, row_Zt, row_Zb, row_w, row_Msus, row_M_min, row_M_DL, row_M_max,
  row_Zt_req, row_Zb_req, row_check_top, row_check_bottom, row_fpy, row_fpe, row_Fi, row_F,
  general_row_count
};

// A general row as kept: parameter, value text (two decimals, or scientific as 4.05e+10, or
// OK / Fail), unit and English description; the window shows the description in its language.
struct GeneralRowTexts {
  QString parameter;
  QString value;
  QString unit;
  QString description;
};

std::vector<GeneralRowTexts> general_rows(const Result& r);

// A row's description in a language (the English one of the kept row, or its Persian reading).
QString general_description(int row, Language language);

// The general table in a language: its four headers and per row parameter, value, unit and the
// description in that language.
ResultsTableData general_table(const Result& r, Language language);

// The station rows, 20 texts each: X whole, every other number with two decimals, the five
// checks "OK" or "Fail" (in the 8th, 11th, 14th, 17th and 20th cells).
std::vector<QStringList> station_rows(const Result& r);
QStringList station_headers();  // the same in both languages

// The workbook: "General Results" with the language's headers and the general table's texts,
// then, when there are stations, "Step Analysis" with the station rows; texts as shown.
std::vector<WorkbookSheet> export_sheets(const Result& r, Language language);

QString export_file_name();  // "Beam_Analysis_Results.xlsx"

}  // namespace corvalen::StressBeamBridge
