#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <vector>

namespace corvalen::testing {

struct XlsxSheet {
  QString error;                     // empty when the workbook was read
  QStringList sheet_names;
  std::vector<QStringList> rows;     // the first sheet, every cell as text ("" for an empty cell)
};

// Reads a workbook back with openpyxl, so the check does not trust our own writer.
inline XlsxSheet read_xlsx_rows(const QString& path) {
  static const char* script =
      "import json, sys, openpyxl\n"
      "wb = openpyxl.load_workbook(sys.argv[1])\n"
      "ws = wb[wb.sheetnames[0]]\n"
      "rows = [['' if c is None else str(c) for c in r] for r in ws.iter_rows(values_only=True)]\n"
      "sys.stdout.write(json.dumps([wb.sheetnames, rows]))\n";
  XlsxSheet out;
  QProcess python;
  python.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromUtf8(script), path});
  if (!python.waitForFinished(30000) || python.exitCode() != 0) {
    out.error = QString::fromUtf8(python.readAllStandardError());
    if (out.error.isEmpty()) out.error = QStringLiteral("python3 did not finish");
    return out;
  }
  const QJsonArray doc = QJsonDocument::fromJson(python.readAllStandardOutput()).array();
  for (const auto& name : doc.at(0).toArray()) out.sheet_names << name.toString();
  for (const auto& row : doc.at(1).toArray()) {
    QStringList cells;
    for (const auto& cell : row.toArray()) cells << cell.toString();
    out.rows.push_back(cells);
  }
  return out;
}

}  // namespace corvalen::testing
