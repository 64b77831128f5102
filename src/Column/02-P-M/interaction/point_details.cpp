/*
 * Writes the diagram's point records as display texts and wraps them, with the headers of the
 * chosen language, into a sheet for export. The sheet takes its rows from details_rows, so a
 * changed format or column order there changes the export too.
 */
#include "Column/02-P-M/interaction/point_details.h"

#include "Column/02-P-M/interaction/dialog_texts.h"
#include "base/number_text.h"

namespace corvalen::interaction {

std::vector<QStringList> details_rows(const std::array<PointRecord, point_count>& records) {
  std::vector<QStringList> rows;
  // The records hold N and N·mm: a Cs of 250000 N is divided by 1000 and shows as 250.00, an Mn of
  // 1.2e8 N·mm by 1e6 and shows as 120.00.
  for (const PointRecord& r : records)
    rows.push_back({r.point, fixed(r.C), fixed(r.a), fixed(r.beta), fixed(r.Cs / 1000.0), fixed(r.Pn / 1000.0),
                    fixed(r.Mn / 1e6), r.notes});
  return rows;
}

QStringList details_headers(Language language) {
  return dialog_texts().list(language, QStringLiteral("details_headers"));
}

WorkbookSheet details_sheet(const std::array<PointRecord, point_count>& records, Language language) {
  return sheet_of_texts(details_headers(language), details_rows(records), language == Language::fa);
}

}  // namespace corvalen::interaction
