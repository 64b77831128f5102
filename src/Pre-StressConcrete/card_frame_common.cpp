/*
 * Gathers the shared setup of the card calculators: a texts table filled in two stages, field
 * reading that reports failure without stopping, and empty table and sheet heads for the caller to
 * fill with rows.
 */
#include "Pre-StressConcrete/card_frame_common.h"

#include "frame/frame_texts.h"

namespace corvalen::card_frame {

TextsTable texts_table(void (*own)(const TextPairs& both)) {
  TextsTable::Map fa, en;
  const TextPairs both{fa, en};
  both("error_invalid_input", "لطفاً تمام ورودی\u200cها را با اعداد معتبر پر کنید.",
       "Please fill all inputs with valid numbers.");
  both("success_save", "فایل با موفقیت ذخیره شد.", "File saved successfully.");
  both("language_label", "زبان (Language):", "Language:");
  // The two lists run in opposite order, so an index alone does not identify a language; the
  // item's text does.
  both.list("language_combo", {"فارسی", "English"}, {"English", "فارسی"});
  // The card frame's boxes and save dialog read alike in both languages; a failed write is
  // described in its own words.
  both(frame_key::error_title, "Error", "Error");
  both(frame_key::success_title, "Success", "Success");
  both("export_title", "Save Excel", "Save Excel");
  // The whole message is the placeholder, leaving no wording around the failure's description.
  both(frame_key::save_failed, "{}", "{}");
  own(both);
  return TextsTable(std::move(fa), std::move(en));
}

std::optional<double> read_number(const FrameInputs& inputs, const QString& key) {
  const InputNumber n = inputs.input(key);
  if (!n.is_number()) return std::nullopt;
  return n.value;
}

// A failed read leaves the target as it was and the flag stays down: with the second of three
// fields unreadable, the first and third are still stored and ok() is false.
void FieldReader::operator()(const char* key, double& into) {
  if (const auto value = read_number(fields_, QString::fromLatin1(key))) into = *value;
  else readable_ = false;
}

ResultsTableData table_head(const QStringList& headers, std::size_t rows) {
  ResultsTableData t;
  t.headers = headers;
  // Reserves capacity only; the table still has zero rows.
  t.data.reserve(rows);
  return t;
}

WorkbookSheet sheet_head(const QStringList& headers, Language language, std::size_t rows) {
  WorkbookSheet sheet;
  sheet.headers = headers;
  sheet.right_to_left = language == Language::fa;
  sheet.rows.reserve(rows);
  return sheet;
}

}  // namespace corvalen::card_frame
