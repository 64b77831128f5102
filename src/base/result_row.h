#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace corvalen {

// One row of a results table, every cell a text.
// `param` indexes the window's `param_names`, so a language switch can rewrite the Parameter cell;
// a row whose Parameter is no name of that list keeps param = -1 and carries its text in `parameter`.
struct ResultRow {
  int param = -1;
  QString parameter;
  QString formula;
  QString calculation;
  QString value;
  QString unit;
  QStringList extra;  // the calculator's further columns (clause, reference, message, ...)
};

// What a computation hands the frame: rows in order and the warnings to show, in order.
// A stopping warning shows its boxes and leaves the table empty.
// Informations are shown after the warnings, each in an "Information" / "اطلاعات" box.
struct ResultSteps {
  std::vector<ResultRow> rows;
  QStringList warnings;
  bool stopped = false;
  QStringList informations;
};

// The rows of the last successful calculation, kept for Export.
struct ResultsTableData {
  QStringList headers;
  std::vector<QStringList> data;
};

}  // namespace corvalen
