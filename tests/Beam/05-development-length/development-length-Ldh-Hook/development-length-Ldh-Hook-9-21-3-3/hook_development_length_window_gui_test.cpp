#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "Beam/05-development-length/development-length-Ldh-Hook/development-length-Ldh-Hook-9-21-3-3/hook_development_length_window_gui.h"
#include "Beam/anchorage_table_reading.h"
#include "catalog/window_registry_gui.h"
#include "support/qt_printers.h"
#include "support/recording_dialogs_gui.h"
#include "support/typing_gui.h"

using namespace corvalen;
using namespace corvalen::testing;
using corvalen::DevelopmentLengthLdhHook_9_21_3_3::HookDevelopmentLengthGUI;

namespace {
QString u(const char* s) { return QString::fromUtf8(s); }
}  // namespace

TEST(HookDevelopmentLengthWindow, CalculateAndSwitchLanguage) {
  ASSERT_NE(find_window(u("Beam/05-development length/development length(Ldh-Hook)"),
                        u("development length(Ldh-Hook)-9-21-3-3")),
            nullptr);
  RecordingDialogs dialogs;
  HookDevelopmentLengthGUI w;
  EXPECT_EQ(w.results_table()->rowCount(), 8);
  EXPECT_FALSE(w.calculate_button()->isEnabled());
  retype(w.entry("fy"), "420");
  retype(w.entry("db"), "20");
  // fc is still empty here, and one missing input is enough to keep the button closed.
  EXPECT_FALSE(w.calculate_button()->isEnabled());
  // Persian digits for 25: they must pass the input gate and also reach the calculation as a
  // number.
  retype(w.entry("fc"), u("۲۵"));
  ASSERT_TRUE(w.calculate_button()->isEnabled());
  QTest::mouseClick(w.calculate_button(), Qt::LeftButton);
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(column(w, value_column),
            (QStringList{"1.20", "1.00", "1.00", "0.84", "5.00", "324.91", "120.00", "240.00"}));
  EXPECT_EQ(cell(w, 6, parameter_column), u("حداقل قطر داخلی خم"));
  EXPECT_EQ(cell(w, 7, calculation_column), "12 * db = 240.00");
  EXPECT_EQ(column(w, message_column), QStringList(QVector<QString>(8, "").toList()));

  w.option("hook_type")->setCurrentIndex(1);
  w.language_combo()->setCurrentIndex(1);
  EXPECT_EQ(w.windowTitle(), "Hook Development Length Calculation");
  EXPECT_EQ(w.option("hook_type")->currentText(), "135 Degree");
  EXPECT_EQ(cell(w, 6, parameter_column), "Minimum Inside Bend Diameter");
  // The switch translates the parameter column at once, but the calculation text stays in Persian,
  // the language it was calculated in. Only the next click rewrites it in English.
  EXPECT_EQ(cell(w, 0, calculation_column), u("میلگردهای با اندود اپوکسی یا دوگانه: ۱.۲"));
  QTest::mouseClick(w.calculate_button(), Qt::LeftButton);
  // The bend diameter and extension rows give no figure for the 135 degree hook, so they hold a
  // dash instead of the earlier 120.00 and 240.00.
  EXPECT_EQ(cell(w, 6, value_column), "-");
  EXPECT_EQ(cell(w, 7, value_column), "-");
  EXPECT_EQ(cell(w, 0, calculation_column), "Epoxy or dual-coated bars: 1.2");

  // The second ψc item: 1.0 with its text as the Calculation.
  w.option("psi_c")->setCurrentIndex(1);
  QTest::mouseClick(w.calculate_button(), Qt::LeftButton);
  // fc is still 25, so this row follows the chosen item and not the typed strength.
  EXPECT_EQ(cell(w, 3, calculation_column), u("Concrete with fc≥42 MPa: 1.0"));
  EXPECT_EQ(cell(w, 3, value_column), "1.00");
}

TEST(HookDevelopmentLengthWindow, AnOverflowOfTheRootPowerIsReported) {
  RecordingDialogs dialogs;
  HookDevelopmentLengthGUI w;
  w.language_combo()->setCurrentIndex(1);
  retype(w.entry("fy"), "420");
  // 1e300 is a finite double, so it passes the gate and the failure comes from the calculation: a
  // power of 1.5, for instance, would be 1e450, far beyond the limit of about 1.8e308.
  retype(w.entry("db"), "1e300");
  retype(w.entry("fc"), "25");
  QTest::mouseClick(w.calculate_button(), Qt::LeftButton);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, "Error");
  EXPECT_EQ(dialogs.messages[0].text, "Calculation Error: math range error");
  EXPECT_FALSE(w.export_button()->isEnabled());
  for (const QString& text : column(w, value_column)) EXPECT_FALSE(text.contains("inf") || text.contains("nan"));
}
