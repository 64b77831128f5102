#pragma once

#include <QString>
#include <QVariant>
#include <vector>

namespace corvalen::testing {

// A sheet read back by a real reader (python3-openpyxl): its name, direction and cell values
// (a QString, a double, or an invalid QVariant for an empty cell), row by row.
struct XlsxSheet {
  QString name;
  bool right_to_left = false;
  std::vector<std::vector<QVariant>> rows;
};

struct XlsxBook {
  bool ok = false;
  QString error;  // what the reader said when it failed
  std::vector<XlsxSheet> sheets;
};

XlsxBook read_xlsx(const QString& path);

}  // namespace corvalen::testing
