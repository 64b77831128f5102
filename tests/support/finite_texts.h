#pragma once

#include <QRegularExpression>
#include <QString>

#include "base/result_row.h"

namespace corvalen::testing {

// True when a text shows an infinity or a not-a-number ("inf", "-inf", "nan"; not "reinforcement").
inline bool shows_inf_or_nan(const QString& text) {
  static const QRegularExpression word(QStringLiteral("\\b(inf|nan)\\b"),
                                       QRegularExpression::CaseInsensitiveOption);
  return word.match(text).hasMatch();
}

inline bool row_shows_inf_or_nan(const ResultRow& row) {
  return shows_inf_or_nan(row.calculation) || shows_inf_or_nan(row.value);
}

}  // namespace corvalen::testing
