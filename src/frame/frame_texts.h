#pragma once

#include <QString>

#include "base/texts_table.h"

namespace corvalen {

// The frame's own texts in both languages: the common keys a calculator may leave out of its
// table (tab, buttons, results label, language list, picture-not-found and error templates) and
// the titles of its message boxes and save dialog. A calculator's own table wins over these.
const TextsTable& frame_texts();

// Keys of frame_texts() beyond the calculator keys.
namespace frame_key {
inline const QString error_title = QStringLiteral("frame_error_title");          // "Error" / "خطا"
inline const QString warning_title = QStringLiteral("frame_warning_title");      // "Warning" / "هشدار"
inline const QString information_title = QStringLiteral("frame_information_title");
inline const QString success_title = QStringLiteral("frame_success_title");      // "Success" / "موفقیت"
inline const QString save_succeeded = QStringLiteral("success_save");            // a confirmed export's message
inline const QString error_row = QStringLiteral("frame_error_row");              // Parameter of the error row
inline const QString save_title = QStringLiteral("frame_save_title");            // "Save Excel File"
inline const QString save_filter = QStringLiteral("frame_save_filter");          // "Excel Files (*.xlsx)"
inline const QString save_failed = QStringLiteral("frame_save_failed");          // "Could not save file: {}"
}  // namespace frame_key

// A message template with one "{}" placeholder, filled once (a "{}" inside the value stays).
QString fill_placeholder(const QString& pattern, const QString& value);

// A button's, tab's or group's text as written: an "&" in it marks no shortcut.
inline QString as_written(QString text) { return text.replace(QLatin1Char('&'), QLatin1String("&&")); }

}  // namespace corvalen
