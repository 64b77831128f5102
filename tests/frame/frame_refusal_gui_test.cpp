/*
 * Puts a one-field calculator in the standard frame and checks how its two kinds of failure are
 * shown. A value of 1 is refused and 2 fails; after each press of Calculate the test reads the
 * recorded message and the first result row. The recorder keeps its messages throughout, so each
 * press is checked at the next index.
 */
#include <QComboBox>
#include <QPushButton>
#include <gtest/gtest.h>

#include "frame/calculator.h"
#include "frame/standard_frame_gui.h"
#include "support/frame_driver_gui.h"
#include "support/qt_printers.h"
#include "support/recording_dialogs_gui.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// A one-field window that refuses x = 1 in words of its own and fails any other x.
struct X {
  double x = 0;
};

Calculator<X> refusing_calculator() {
  Calculator<X> c;
  c.entry = {"Test", "Refusing"};
  TextsTable::Map fa, en;
  fa["x_label"] = u("x:");
  en["x_label"] = u("x:");
  fa["error_one"] = u("x نباید ۱ باشد");
  en["error_one"] = u("x must not be 1");
  fa["table_headers"] = QStringList{u("پارامتر"), u("فرمول"), u("محاسبه"), u("مقدار"), u("واحد"), u("نکته")};
  en["table_headers"] = QStringList{"Parameter", "Formula", "Calculation", "Value", "Unit", "Note"};
  c.texts = TextsTable(fa, en);
  c.inputs = {field("x", &X::x)};
  // The lambda holds its own copy of the texts, because c is local and the lambda runs after this
  // function has returned.
  const TextsTable texts = c.texts;
  c.calculate = [texts](const X& in, Language language) -> Outcome<ResultSteps> {
    if (in.x == 1) return refusal(texts.text(language, "error_one"));
    return fail(QStringLiteral("x too small"));
  };
  return c;
}

}  // namespace

TEST(StandardFrame, RefusalsShowTheirOwnWordsOtherFailuresTheTemplate) {
  RecordingDialogs dialogs;
  StandardFrame w(make_road(refusing_calculator()), StandardLayout{});
  type_fields(w, {{"x", "1"}});
  press_calculate(w);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].kind, MessageKind::critical);
  EXPECT_EQ(dialogs.messages[0].title, u("خطا"));
  EXPECT_EQ(dialogs.messages[0].text, u("x نباید ۱ باشد"));
  EXPECT_EQ(cell(w, 0, 0), u("خطا"));
  EXPECT_EQ(cell(w, 0, 3), u("x نباید ۱ باشد"));
  EXPECT_FALSE(w.export_button()->isEnabled());

  // Index 1 is English; the frame started in Persian. Pressing again repeats the refusal in the
  // new language.
  w.language_combo()->setCurrentIndex(1);
  press_calculate(w);
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(dialogs.messages[1].text, "x must not be 1");

  type_fields(w, {{"x", "2"}});
  press_calculate(w);
  ASSERT_EQ(dialogs.messages.size(), 3u);
  EXPECT_EQ(dialogs.messages[2].text, "Calculation Error: x too small");
  // The template's prefix goes into the message alone; the value column holds the bare reason.
  EXPECT_EQ(cell(w, 0, 3), "x too small");
}
