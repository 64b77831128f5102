/*
 * Words failures in Persian and English. The builders store both versions in one Failure and
 * failure_text() picks between them later, so the same failure can be shown in either language.
 * Arithmetic failures without Persian words are recognised by their message.
 */
#include "base/failure_words.h"

#include "base/math_guard.h"

namespace corvalen {

namespace {

constexpr int kEchoedLength = 40;

QString field_name(const QString& label) {
  // Trimming before and after the colons are dropped turns " Length : " into "Length".
  QString name = label.trimmed();
  while (name.endsWith(QLatin1Char(':'))) name.chop(1);
  return name.trimmed();
}

}  // namespace

QString echoed(const QString& input) {
  return input.size() <= kEchoedLength ? input : input.left(kEchoedLength) + QChar(0x2026);
}

QString failure_text(const Failure& failure, Language language) {
  if (language == Language::en) return failure.message;
  if (!failure.persian.isEmpty()) return failure.persian;
  // The whole message is compared, so a math message with anything added to it falls through and
  // is shown as worded.
  if (failure.message == QLatin1String(kDivisionByZero)) return QString::fromUtf8("تقسیم بر صفر");
  if (failure.message == QLatin1String(kMathDomain))
    return QString::fromUtf8("خطای دامنه ریاضی (مانند ریشه عدد منفی)");
  if (failure.message == QLatin1String(kMathRange))
    return QString::fromUtf8("خطای محدوده ریاضی (عددی بیش از اندازه بزرگ)");
  return failure.message;
}

Failure unreadable_field(const QString& field_en, const QString& field_fa, const QString& text) {
  // Both texts go into a single arg() call, so a "%1" or "%2" typed into the field is not taken
  // for a placeholder.
  Failure f{QStringLiteral("%1: '%2' is not a number").arg(field_name(field_en), echoed(text))};
  f.persian = QString::fromUtf8("%1: «%2» عدد نیست").arg(field_name(field_fa), echoed(text));
  return f;
}

Failure not_a_number(const QString& text, const QString& field_en, const QString& field_fa) {
  Failure f{QStringLiteral("could not convert string to float: '%1'").arg(echoed(text))};
  f.persian = QString::fromUtf8("«%1» به عدد تبدیل نمی\u200cشود").arg(echoed(text));
  if (!field_en.isEmpty()) f.message += QStringLiteral(" (%1)").arg(field_name(field_en));
  if (!field_fa.isEmpty()) f.persian += QStringLiteral(" (%1)").arg(field_name(field_fa));
  return f;
}

}  // namespace corvalen
