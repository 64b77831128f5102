/*
 * Holds the frame's default texts, each entered as key, Persian, English, and fills the "{}" of
 * message templates. frame_texts() gives out the table that add_texts() fills, and
 * fill_placeholder() works on any pattern, whether or not it came from that table.
 */
#include "frame/frame_texts.h"

#include "base/text_pairs.h"

namespace corvalen {

namespace {

void add_texts(const TextPairs& both) {
  both("tab_inputs", "ورودیها", "Inputs");
  both("calculate_button", "محاسبه", "Calculate");
  both("export_button", "خروجی اکسل", "Export to Excel");
  both("results_label", "نتایج:", "Results:");
  both("error_calculation", "خطا در محاسبات: {}", "Calculation Error: {}");
  both("error_invalid_input", "ورودیها باید اعداد مثبت باشند!", "Inputs must be positive numbers!");
  both("language_label", "زبان:", "Language:");
  // Each language is listed under its own name in both tables, so the entries read the same
  // whichever language is on.
  both.list("language_combo", {"فارسی", "English"}, {"فارسی", "English"});
  both("image_not_found", "تصویر یافت نشد یا خطا در بارگذاری تصویر.", "Image not found or error loading image.");
  both(frame_key::error_title, "خطا", "Error");
  both(frame_key::warning_title, "هشدار", "Warning");
  both(frame_key::information_title, "اطلاعات", "Information");
  both(frame_key::success_title, "موفقیت", "Success");
  both(frame_key::save_succeeded, "فایل با موفقیت ذخیره شد.", "File saved successfully.");
  both(frame_key::error_row, "خطا", "Error");
  both(frame_key::save_title, "Save Excel File", "Save Excel File");
  both(frame_key::save_filter, "Excel Files (*.xlsx)", "Excel Files (*.xlsx)");
  both(frame_key::save_failed, "خطا در ذخیره فایل: {}", "Could not save file: {}");
}

}  // namespace

const TextsTable& frame_texts() { return texts_once<&add_texts>(); }

QString fill_placeholder(const QString& pattern, const QString& value) {
  const int at = pattern.indexOf(QStringLiteral("{}"));
  // A pattern without "{}" comes back unchanged and the value is dropped.
  if (at < 0) return pattern;
  QString out = pattern;
  // Only the two characters at the first match go: "Could not save file: {}" has them at 21, and a
  // second "{}" in a pattern would stay.
  out.replace(at, 2, value);
  return out;
}

}  // namespace corvalen
