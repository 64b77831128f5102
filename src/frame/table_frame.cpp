#include "frame/table_frame.h"

#include "base/result_rows.h"

namespace corvalen {

bool shows_non_finite(const TableRows& rows, const QStringList& infinity_rows) {
  for (const TableRow& row : rows) {
    const bool infinity_shown = infinity_rows.contains(row.cells.value(0));
    for (const QString& cell : row.cells)
      if (shows_non_finite_text(cell, infinity_shown)) return true;
  }
  return false;
}

std::vector<WorkbookSheet> table_sheets(const std::vector<TableRows>& tables, const std::vector<ResultTab>& tabs,
                                        const TextsTable& texts, Language current) {
  std::vector<WorkbookSheet> sheets;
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
