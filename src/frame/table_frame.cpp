/*
 * Checks result tables for non-finite values and turns tables into workbook sheets. The check uses
 * a row's first cell, its Parameter, to choose the pattern. The sheets pair each table with the
 * tab at the same position.
 */
#include "frame/table_frame.h"

#include <QRegularExpression>

namespace corvalen {

bool shows_non_finite(const TableRows& rows, const QStringList& infinity_rows) {
  // "inf", "-inf" or "nan" as a word of their own; where a row shows inf on purpose, a negative
  // infinity or a not-a-number.
  static const QRegularExpression non_finite(QStringLiteral("(^|[^A-Za-z])(inf|nan)([^A-Za-z]|$)"),
                                             QRegularExpression::CaseInsensitiveOption);
  // A plain "inf" passes here, while "-inf", "- inf" and "nan" match. "info" matches neither
  // pattern, because a letter follows.
  static const QRegularExpression not_infinity(QStringLiteral("(-\\s*inf|(^|[^A-Za-z])nan)([^A-Za-z]|$)"),
                                               QRegularExpression::CaseInsensitiveOption);
  for (const TableRow& row : rows) {
    const QRegularExpression& refused = infinity_rows.contains(row.cells.value(0)) ? not_infinity : non_finite;
    for (const QString& cell : row.cells)
      if (refused.match(cell).hasMatch()) return true;
  }
  return false;
}

std::vector<WorkbookSheet> table_sheets(const std::vector<TableRows>& tables, const std::vector<ResultTab>& tabs,
                                        const TextsTable& texts, Language current) {
  std::vector<WorkbookSheet> sheets;
  // Stops at the shorter list. An empty table gets no sheet, so with tables 0 and 2 filled the
  // second sheet takes its headers and name from tab 2.
  for (size_t t = 0; t < tables.size() && t < tabs.size(); ++t) {
    if (tables[t].empty()) continue;
    const ResultTab& tab = tabs[t];
    WorkbookSheet sheet =
        sheet_of_texts(texts.list(current, tab.headers_key), exported_rows(tables[t]), current == Language::fa);
    sheet.name = texts.text(current, tab.sheet_key.isEmpty() ? tab.tab_key : tab.sheet_key);
    sheets.push_back(std::move(sheet));
  }
  return sheets;
}

}  // namespace corvalen
