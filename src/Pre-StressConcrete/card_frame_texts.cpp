/*
 * Writes the shared text pairs through the caller's writer and reads card fields as numbers,
 * keeping no state between calls.
 */
#include "Pre-StressConcrete/card_frame_texts.h"

namespace corvalen::card_frame {

void add_common_texts(const TextPairs& both) {
  both("error_invalid_input", "لطفاً تمام ورودی\u200cها را با اعداد معتبر پر کنید.",
       "Please fill all inputs with valid numbers.");
  both("success_save", "فایل با موفقیت ذخیره شد.", "File saved successfully.");
  both("language_label", "زبان (Language):", "Language:");
  both.list("language_combo", {"فارسی", "English"}, {"English", "فارسی"});
}

// An unreadable field gives an empty result, so it can be told from a typed 0.
std::optional<double> read_number(const FrameInputs& inputs, const QString& key) {
  const InputNumber n = inputs.input(key);
  if (!n.is_number()) return std::nullopt;
  return n.value;
}

}  // namespace corvalen::card_frame
