/*
 * Reads one digit, joining a surrogate pair into one code point before classifying it. U+1D7CE, a
 * bold mathematical zero, gives value 0 and 2 units; a lone high surrogate gives no digit.
 */
#include "base/decimal_digit.h"

#include <QChar>

namespace corvalen {

DecimalDigit decimal_digit_at(const QString& text, int i) {
  if (i < 0 || i >= text.size()) return {};
  uint code_point = text.at(i).unicode();
  int units = 1;
  if (QChar::isHighSurrogate(code_point)) {
    if (i + 1 >= text.size() || !text.at(i + 1).isLowSurrogate()) return {};
    code_point = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
    units = 2;
  }
  if (QChar::category(code_point) != QChar::Number_DecimalDigit) return {};
  const int value = QChar::digitValue(code_point);
  if (value < 0 || value > 9) return {};
  return {value, units};
}

}  // namespace corvalen
