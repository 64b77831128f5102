#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

#include "base/result_rows.h"
#include "frame/calculator.h"
#include "frame/text_switch_frame_gui.h"
#include "support/frame_driver_gui.h"
#include "support/qt_printers.h"

using namespace corvalen;
using namespace corvalen::testing;

// The text-switch form on a calculator of its own: a field, an option list whose items live under
// a key of their own, and a count of the calculations run.
namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

struct Twice {
  double x = 0;
  int mode = 0;
};

int calculations = 0;

TextsTable twice_texts() {
  TextsTable::Map fa, en;
  fa["window_title"] = u("دو برابر");
  en["window_title"] = u("Twice");
  fa["x_label"] = u("x:");
  en["x_label"] = u("x:");
  fa["mode_label"] = u("حالت:");
  en["mode_label"] = u("Mode:");
  fa["modes"] = QStringList{u("جمع"), u("ضرب")};
  en["modes"] = QStringList{u("Sum"), u("Product")};
  fa["language_combo"] = QStringList{u("فارسی"), u("English")};
  en["language_combo"] = QStringList{u("English"), u("فارسی")};
  fa["table_headers"] = QStringList{u("پارامتر"), u("فرمول"), u("محاسبه"), u("مقدار"), u("واحد")};
  en["table_headers"] = QStringList{"Parameter", "Formula", "Calculation", "Value", "Unit"};
  fa["param_names"] = QStringList{u("دو برابر")};
  en["param_names"] = QStringList{u("Twice")};
  return TextsTable(fa, en);
}

Calculator<Twice> twice_calculator() {
  Calculator<Twice> c({"Test", "Twice"}, twice_texts(), [](const Twice& in, Language) -> Outcome<ResultSteps> {
    ++calculations;
    ResultSteps steps;
    steps.rows.push_back(make_row(0, in.mode == 0 ? "x + x" : "2 x", "", 2 * in.x));
    return steps;
  });
  c.inputs = {field("x", &Twice::x), option("mode", &Twice::mode).items_from("modes")};
  return c;
}

QStringList items(const QComboBox* combo) {
  QStringList out;
  for (int i = 0; i < combo->count(); ++i) out << combo->itemText(i);
  return out;
}

}  // namespace

// One calculation per switch: refilling the selector does not start another, and an item the form
// does not know changes nothing.
TEST(TextSwitchFrame, SwitchesByTheItemTextOnceAndKeepsTheOptionChoice) {
  RecordingDialogs dialogs;
  const TextSwitchLayout layout;
  TextSwitchFrame w(make_road(twice_calculator()), layout);
  EXPECT_EQ(items(w.language_combo()), (QStringList{u("فارسی"), "English"}));
  EXPECT_EQ(items(w.option("mode")), (QStringList{u("جمع"), u("ضرب")}));
  type_fields(w, {{"x", "4"}});
  choose(w, "mode", 1);
  press_calculate(w);
  ASSERT_EQ(w.results_table()->rowCount(), 1);
  calculations = 0;

  w.language_combo()->setCurrentIndex(1);
  EXPECT_EQ(w.language(), Language::en);
  EXPECT_EQ(calculations, 1);
  EXPECT_EQ(items(w.language_combo()), (QStringList{"English", u("فارسی")}));
  EXPECT_EQ(w.language_combo()->currentText(), "English");
  EXPECT_EQ(w.option("mode")->currentText(), "Product");
  EXPECT_EQ(w.windowTitle(), "Twice");
  EXPECT_EQ(row_texts(w.results_table(), 0), (QStringList{"Twice", "2 x", "", "8.00", ""}));

  w.language_combo()->addItem(u("Deutsch"));
  w.language_combo()->setCurrentIndex(2);
  EXPECT_EQ(w.language(), Language::en);
  EXPECT_EQ(calculations, 1);
  EXPECT_EQ(w.windowTitle(), "Twice");
  EXPECT_TRUE(dialogs.messages.empty());
}

// The gate runs after the switch: a field spoiled since the calculation closes Calculate and, the
// recalculation having failed, the results' buttons.
TEST(TextSwitchFrame, TheGateRunsAfterTheSwitch) {
  RecordingDialogs dialogs;
  const TextSwitchLayout layout;
  TextSwitchFrame w(make_road(twice_calculator()), layout);
  type_fields(w, {{"x", "4"}});
  press_calculate(w);
  type_field(w, "x", "");
  w.language_combo()->setCurrentIndex(1);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, "Calculation Error: x: '' is not a number");
  EXPECT_FALSE(w.calculate_button()->isEnabled());
  EXPECT_FALSE(w.export_button()->isEnabled());
  EXPECT_EQ(cell(w, 0, 0), "Error");
}
