#include "frame/frame_texts.h"

namespace corvalen {

namespace {
QString u(const char* s) { return QString::fromUtf8(s); }
}  // namespace

const TextsTable& frame_texts() {
  static const TextsTable table(
      {
          {"tab_inputs", u("ورودیها")},
          {"calculate_button", u("محاسبه")},
          {"export_button", u("خروجی اکسل")},
          {"results_label", u("نتایج:")},
          {"error_calculation", u("خطا در محاسبات: {}")},
          {"error_invalid_input", u("ورودیها باید اعداد مثبت باشند!")},
          {"language_label", u("زبان:")},
          {"language_combo", QStringList{u("فارسی"), u("English")}},
          {"image_not_found", u("تصویر یافت نشد یا خطا در بارگذاری تصویر.")},
          {frame_key::error_title, u("خطا")},
          {frame_key::warning_title, u("هشدار")},
          {frame_key::information_title, u("اطلاعات")},
          {frame_key::error_row, u("خطا")},
          {frame_key::save_title, u("Save Excel File")},
          {frame_key::save_filter, u("Excel Files (*.xlsx)")},
          {frame_key::save_failed, u("خطا در ذخیره فایل: {}")},
      },
      {
          {"tab_inputs", u("Inputs")},
          {"calculate_button", u("Calculate")},
          {"export_button", u("Export to Excel")},
          {"results_label", u("Results:")},
          {"error_calculation", u("Calculation Error: {}")},
          {"error_invalid_input", u("Inputs must be positive numbers!")},
          {"language_label", u("Language:")},
          {"language_combo", QStringList{u("فارسی"), u("English")}},
          {"image_not_found", u("Image not found or error loading image.")},
          {frame_key::error_title, u("Error")},
          {frame_key::warning_title, u("Warning")},
          {frame_key::information_title, u("Information")},
          {frame_key::error_row, u("Error")},
          {frame_key::save_title, u("Save Excel File")},
          {frame_key::save_filter, u("Excel Files (*.xlsx)")},
          {frame_key::save_failed, u("Could not save file: {}")},
      });
  return table;
}

QString fill_placeholder(const QString& pattern, const QString& value) {
  const int at = pattern.indexOf(QStringLiteral("{}"));
  if (at < 0) return pattern;
  QString out = pattern;
  out.replace(at, 2, value);
  return out;
}

}  // namespace corvalen
