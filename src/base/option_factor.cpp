/*
 * Cuts the factor's text out of an option item and parses it, cutting it again to quote in a
 * failure.
 */
#include "base/option_factor.h"

#include "base/failure_words.h"

namespace corvalen {

namespace {
QString factor_text(const QString& item_text) {
  // Searching from the end leaves earlier colons in the label: "A: B: 1.15" yields "1.15".
  const int colon = item_text.lastIndexOf(QLatin1Char(':'));
  return colon < 0 ? QString() : item_text.mid(colon + 1).trimmed();
}
}  // namespace

InputNumber option_factor(const QString& item_text) { return parse_input_number(factor_text(item_text)); }

Outcome<double> read_option_factor(const QString& item_text) {
  const InputNumber factor = option_factor(item_text);
  if (!factor.is_number()) return not_a_number(factor_text(item_text));
  return factor.value;
}

QString not_a_number_text(const QString& text) { return not_a_number(text).message; }

}  // namespace corvalen
