/*
 * Checks how a failure is worded for the window's language: failure_text takes one Failure and
 * gives its English or its Persian text. Known arithmetic messages are translated, and failures
 * about a field carry both labels, so the language can be chosen after the failure was made.
 */
#include <gtest/gtest.h>

#include "base/failure_words.h"
#include "base/math_guard.h"
#include "support/qt_printers.h"

using namespace corvalen;

namespace {
QString u(const char* s) { return QString::fromUtf8(s); }
}  // namespace

// The program's own failure descriptions read in the window's language.
TEST(FailureWords, ArithmeticFailuresInBothLanguages) {
  struct Case {
    const char* what;
    const char* persian;
  };
  const Case cases[] = {{kDivisionByZero, "تقسیم بر صفر"},
                        {kMathDomain, "خطای دامنه ریاضی (مانند ریشه عدد منفی)"},
                        {kMathRange, "خطای محدوده ریاضی (عددی بیش از اندازه بزرگ)"}};
  // The English text is the description itself, unchanged.
  for (const Case& c : cases) {
    const Failure f = fail(QString::fromUtf8(c.what));
    EXPECT_EQ(failure_text(f, Language::en), QString::fromUtf8(c.what));
    EXPECT_EQ(failure_text(f, Language::fa), u(c.persian));
  }
  // A description the program has no Persian for stays as worded.
  EXPECT_EQ(failure_text(fail("Lsc must be at least 300 mm."), Language::fa), "Lsc must be at least 300 mm.");
}

TEST(FailureWords, AnUnreadableFieldIsNamedAndItsTextCutToAReadableLength) {
  const Failure named = unreadable_field("Effective Depth (d) (mm):", u("عمق موثر (d) (mm):"), "4x");
  EXPECT_EQ(failure_text(named, Language::en), "Effective Depth (d) (mm): '4x' is not a number");
  EXPECT_EQ(failure_text(named, Language::fa), u("عمق موثر (d) (mm): «4x» عدد نیست"));

  // The text comes first here and the labels after it. Their closing colon is dropped, because the
  // label ends up in brackets.
  const Failure converted = not_a_number("abc", "fy (Rebar Yield Strength MPa):", u("fy (مقاومت تسلیم آرماتور MPa):"));
  EXPECT_EQ(failure_text(converted, Language::en), "could not convert string to float: 'abc' (fy (Rebar Yield Strength MPa))");
  EXPECT_EQ(failure_text(converted, Language::fa), u("«abc» به عدد تبدیل نمی\u200cشود (fy (مقاومت تسلیم آرماتور MPa))"));

  // A 5,000-character entry is quoted by its first 40 characters.
  const QString long_entry(5000, QLatin1Char('9'));
  // The input has 5001 characters; the quote keeps 40 and adds one ellipsis character.
  const QString quoted = failure_text(not_a_number(long_entry + "x"), Language::en);
  EXPECT_EQ(quoted, "could not convert string to float: '" + QString(40, QLatin1Char('9')) + QChar(0x2026) + "'");
  // The limit of 70 leaves room for the label and the Persian words around the 41 quoted
  // characters.
  EXPECT_LT(failure_text(unreadable_field("b", "b", long_entry), Language::fa).size(), 70);
  // Short text is quoted whole, without an ellipsis.
  EXPECT_EQ(echoed("12.5"), "12.5");
}
