/*
 * Writes workbooks to a temporary folder and checks both outcomes of write_workbook(). The first
 * test reads the file back through read_xlsx(), so names, direction, cell types and values are
 * judged from what is on disk. The second gives it paths and sheets that cannot be written, and
 * expects a message naming the path and no file left behind.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "base/workbook.h"
#include "support/qt_printers.h"
#include "support/xlsx_reader.h"

using namespace corvalen;
using corvalen::testing::read_xlsx;

namespace {
QString u(const char* s) { return QString::fromUtf8(s); }
}  // namespace

TEST(Workbook, SheetsOfTextsAndNumbersReadBack) {
  QTemporaryDir folder;
  const QString path = folder.filePath(u("خروجی.xlsx"));
  // sheet_of_texts() takes headers, rows and the right-to-left flag; no name is given here, and
  // the sheet reads back as "Sheet1".
  WorkbookSheet persian = sheet_of_texts({u("پارامتر"), u("مقدار"), u("واحد")},
                                         {{u("وضعیت فولاد"), u("کم فولاد"), ""}, {"As", "1256.64", u("mm²")}},
                                         true);
  WorkbookSheet numbers;
  numbers.name = "Points";
  numbers.headers = QStringList{"x", "y"};
  // Cells of one column may differ in type: column x holds the number 0.5 and then the text "end".
  numbers.rows = {{0.5, 1e-7}, {QString("end"), 4.0}};
  ASSERT_TRUE(write_workbook(path, {persian, numbers}).ok());

  const auto book = read_xlsx(path);
  // Later lines index into sheets and rows, so the read and the counts are asserted first; an
  // EXPECT would go on and read past the end.
  ASSERT_TRUE(book.ok) << book.error.toStdString();
  ASSERT_EQ(book.sheets.size(), 2u);
  const auto& fa = book.sheets[0];
  EXPECT_EQ(fa.name, "Sheet1");
  EXPECT_TRUE(fa.right_to_left);
  ASSERT_EQ(fa.rows.size(), 3u);  // one header row, no index column
  EXPECT_EQ(fa.rows[0][0].toString(), u("پارامتر"));
  EXPECT_EQ(fa.rows[1][1].toString(), u("کم فولاد"));
  // "1256.64" looks like a number but was given as a text, so the type is checked as well as the
  // characters.
  EXPECT_EQ(fa.rows[2][1].type(), QVariant::String);  // a text stays a text
  EXPECT_EQ(fa.rows[2][1].toString(), "1256.64");
  EXPECT_EQ(fa.rows[2][2].toString(), u("mm²"));
  const auto& pts = book.sheets[1];
  EXPECT_EQ(pts.name, "Points");
  EXPECT_FALSE(pts.right_to_left);
  EXPECT_DOUBLE_EQ(pts.rows[1][0].toDouble(), 0.5);
  EXPECT_DOUBLE_EQ(pts.rows[1][1].toDouble(), 1e-7);
  EXPECT_EQ(pts.rows[2][0].toString(), "end");
}

TEST(Workbook, FailedWritesAreFailuresWithADescription) {
  QTemporaryDir folder;
  QFile file(folder.filePath("plain-file"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // The empty file stays on disk after closing, so "plain-file/out.xlsx" has a parent that is not
  // a directory.
  file.close();
  const WorkbookSheet sheet = sheet_of_texts({"a"}, {{"1"}}, false);
  struct Case {
    const char* name;
    QString path;
    std::vector<WorkbookSheet> sheets;
  };
  WorkbookSheet bad_name = sheet;
  bad_name.name = "a/b";
  WorkbookSheet too_long = sheet;
  // 40000 characters exceed the 32767 that an Excel cell can hold.
  too_long.rows = {{QString(40000, 'x')}};
  const Case cases[] = {
      {"parent is a regular file", folder.filePath("plain-file/out.xlsx"), {sheet}},
      {"missing folder", folder.filePath("no/such/folder/out.xlsx"), {sheet}},
      {"sheet name the writer refuses", folder.filePath("name.xlsx"), {bad_name}},
      {"text too long for a cell", folder.filePath("long.xlsx"), {too_long}},
  };
  for (const Case& c : cases) {
    const Outcome<WorkbookWritten> out = write_workbook(c.path, c.sheets);
    ASSERT_FALSE(out.ok()) << c.name;
    EXPECT_FALSE(out.message().isEmpty()) << c.name;
    EXPECT_TRUE(out.message().contains(c.path)) << c.name << ": " << out.message().toStdString();
    // A refused sheet must not leave a partial or empty workbook at the path, even where the
    // folder itself is writable.
    EXPECT_FALSE(QFile::exists(c.path)) << c.name;
  }
  // The first two causes have fixed wording, which tells a file in the way from a folder that does
  // not exist.
  EXPECT_EQ(write_workbook(cases[0].path, {sheet}).message(), "Not a directory: '" + cases[0].path + "'");
  EXPECT_EQ(write_workbook(cases[1].path, {sheet}).message(), "No such file or directory: '" + cases[1].path + "'");
}
