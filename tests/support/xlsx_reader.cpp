/*
 * Reads a workbook by running a short Python script in a child process and turning the JSON it
 * prints into sheets, rows and cells. The book's ok flag is set last, so a run that fails returns
 * early with ok still false and the script's error output.
 */
#include "support/xlsx_reader.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace corvalen::testing {

namespace {
// The keys "name", "rtl" and "rows" must match those read below. A formula cell arrives as its
// formula text, because load_workbook is not asked for cached values.
const char* kReader = R"(
import json, sys, openpyxl
book = openpyxl.load_workbook(sys.argv[1])
out = []
for ws in book.worksheets:
    rows = [[c for c in row] for row in ws.iter_rows(values_only=True)]
    out.append({"name": ws.title, "rtl": bool(ws.sheet_view.rightToLeft), "rows": rows})
sys.stdout.write(json.dumps(out))
)";
}  // namespace

XlsxBook read_xlsx(const QString& path) {
  XlsxBook book;
  QProcess python;
  // Debian's python3-openpyxl belongs to the system interpreter, which a PATH may shadow.
  const QString interpreter = QFileInfo::exists(QStringLiteral("/usr/bin/python3"))
                                  ? QStringLiteral("/usr/bin/python3")
                                  : QStringLiteral("python3");
  python.start(interpreter, {QStringLiteral("-c"), QString::fromUtf8(kReader), path});
  // False after 30 seconds, and also when the interpreter could not be started; the error text may
  // then be empty.
  if (!python.waitForFinished(30000) || python.exitCode() != 0) {
    book.error = QString::fromUtf8(python.readAllStandardError());
    return book;
  }
  const QJsonDocument doc = QJsonDocument::fromJson(python.readAllStandardOutput());
  for (const QJsonValue& s : doc.array()) {
    const QJsonObject o = s.toObject();
    XlsxSheet sheet;
    sheet.name = o.value("name").toString();
    sheet.right_to_left = o.value("rtl").toBool();
    for (const QJsonValue& r : o.value("rows").toArray()) {
      std::vector<QVariant> row;
      for (const QJsonValue& c : r.toArray()) {
        // Whole numbers also arrive as doubles; a boolean becomes an invalid QVariant, like an
        // empty cell.
        if (c.isString()) row.emplace_back(c.toString());
        else if (c.isDouble()) row.emplace_back(c.toDouble());
        else row.emplace_back();
      }
      sheet.rows.push_back(std::move(row));
    }
    book.sheets.push_back(std::move(sheet));
  }
  book.ok = true;
  return book;
}

}  // namespace corvalen::testing
