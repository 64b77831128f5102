#pragma once

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace corvalen {

// One row of a table-frame results table: six texts (Parameter, Formula, Calculation, Value,
// Unit, Message), or a section title that spans the table and stays out of the workbook.
struct TableRow {
  QStringList cells;
  bool section = false;

  static TableRow title(const QString& text) { return {{text, {}, {}, {}, {}, {}}, true}; }
};

using TableRows = std::vector<TableRow>;

inline TableRow table_row(QString parameter, QString formula, QString calculation, QString value, QString unit,
                          QString message = {}) {
  return {{std::move(parameter), std::move(formula), std::move(calculation), std::move(value), std::move(unit),
           std::move(message)},
          false};
}

// What a table-frame computation returns on success: one table of rows per result tab, in tab
// order, and the typed values its drawing needs.
template <class Payload>
struct TabulatedResult {
  std::vector<TableRows> tables;
  Payload payload{};
};

// The rows a workbook sheet holds: every row but the section titles, as their texts.
std::vector<QStringList> exported_rows(const TableRows& rows);

}  // namespace corvalen
