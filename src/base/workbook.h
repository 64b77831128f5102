#pragma once

#include <QString>
#include <QStringList>
#include <variant>
#include <vector>

#include "base/outcome.h"
#include "base/result_row.h"

namespace corvalen {

// A cell of an exported sheet: a text, or a number where a calculator asks for one.
using WorkbookCell = std::variant<QString, double>;

// One sheet: one header row, then the rows in order; no index column.
struct WorkbookSheet {
  QString name;  // empty: the writer's default name (Sheet1, Sheet2, ...)
  QStringList headers;
  std::vector<std::vector<WorkbookCell>> rows;
  bool right_to_left = false;  // Persian exports read from the right
};

struct WorkbookWritten {};

// Writes an .xlsx workbook with one sheet per table. A failed write (folder missing or not
// writable, an unacceptable sheet name, a text too long for a cell) is a Failure describing it.
Outcome<WorkbookWritten> write_workbook(const QString& path, const std::vector<WorkbookSheet>& sheets);

// The kept rows of a results table as a sheet of texts.
WorkbookSheet sheet_of_texts(const QStringList& headers, const std::vector<QStringList>& rows,
                             bool right_to_left);

}  // namespace corvalen
