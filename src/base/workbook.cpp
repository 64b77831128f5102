#include "base/workbook.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <xlsxwriter.h>

namespace corvalen {

namespace {

QString describe(lxw_error error, const QString& path) {
  return QStringLiteral("%1 '%2'").arg(QString::fromUtf8(lxw_strerror(error)), path);
}

// Writes one cell; an empty text leaves the cell empty.
lxw_error write_cell(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t col, const WorkbookCell& cell) {
  if (const double* x = std::get_if<double>(&cell)) {
    // A workbook has no infinity or not-a-number; such a value is written as its text.
    if (std::isfinite(*x)) return worksheet_write_number(sheet, row, col, *x, nullptr);
    return worksheet_write_string(sheet, row, col, std::isnan(*x) ? "nan" : (*x > 0 ? "inf" : "-inf"),
                                  nullptr);
  }
  const QByteArray utf8 = std::get<QString>(cell).toUtf8();
  if (utf8.isEmpty()) return LXW_NO_ERROR;
  return worksheet_write_string(sheet, row, col, utf8.constData(), nullptr);
}

}  // namespace

Outcome<WorkbookWritten> write_workbook(const QString& path, const std::vector<WorkbookSheet>& sheets) {
  const QByteArray file_name = QFile::encodeName(path);
  lxw_workbook* book = workbook_new(file_name.constData());
  if (!book) return fail(describe(LXW_ERROR_MEMORY_MALLOC_FAILED, path));

  lxw_error error = LXW_NO_ERROR;
  for (const WorkbookSheet& s : sheets) {
    const QByteArray name = s.name.toUtf8();
    if (!s.name.isEmpty()) {
      error = workbook_validate_sheet_name(book, name.constData());
      if (error != LXW_NO_ERROR) break;
    }
    lxw_worksheet* sheet = workbook_add_worksheet(book, s.name.isEmpty() ? nullptr : name.constData());
    if (!sheet) {
      error = LXW_ERROR_MEMORY_MALLOC_FAILED;
      break;
    }
    if (s.right_to_left) worksheet_right_to_left(sheet);
    for (int c = 0; c < s.headers.size() && error == LXW_NO_ERROR; ++c)
      error = write_cell(sheet, 0, static_cast<lxw_col_t>(c), s.headers[c]);
    for (size_t r = 0; r < s.rows.size() && error == LXW_NO_ERROR; ++r)
      for (size_t c = 0; c < s.rows[r].size() && error == LXW_NO_ERROR; ++c)
        error = write_cell(sheet, static_cast<lxw_row_t>(r + 1), static_cast<lxw_col_t>(c), s.rows[r][c]);
    if (error != LXW_NO_ERROR) break;
  }

  // The file is created only when the workbook is closed; close it even after a failure so
  // nothing leaks, and report the first failure met.
  if (error != LXW_NO_ERROR) {
    workbook_close(book);
    QFile::remove(path);
    return fail(describe(error, path));
  }
  errno = 0;
  error = workbook_close(book);
  if (error != LXW_NO_ERROR) {
    // The writer only guesses at permissions; the system's reason for the failed open is better.
    const int reason = errno;
    if (error == LXW_ERROR_CREATING_XLSX_FILE && reason != 0)
      return fail(QStringLiteral("%1: '%2'").arg(QString::fromLocal8Bit(std::strerror(reason)), path));
    return fail(describe(error, path));
  }
  return WorkbookWritten{};
}

WorkbookSheet sheet_of_texts(const QStringList& headers, const std::vector<QStringList>& rows,
                             bool right_to_left) {
  WorkbookSheet sheet;
  sheet.headers = headers;
  sheet.right_to_left = right_to_left;
  sheet.rows.reserve(rows.size());
  for (const QStringList& row : rows) sheet.rows.emplace_back(row.begin(), row.end());
  return sheet;
}

}  // namespace corvalen
