/*
 * Runs one compression development length window through two calculations, first in Persian with
 * the 200 mm minimum governing, then in English without it. Using the same window twice shows that
 * the second run replaces the values, the message and the row texts of the first.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "Beam/05-development-length/development-length-Ldc/development-length-Ldc-9-21-3-8-1/compression_development_length_window_gui.h"
#include "Beam/anchorage_table_reading.h"
#include "catalog/window_registry_gui.h"
#include "support/qt_printers.h"
#include "support/recording_dialogs_gui.h"
#include "support/typing_gui.h"

using namespace corvalen;
using namespace corvalen::testing;
using corvalen::DevelopmentLengthLdc_9_21_3_8_1::CompressionDevelopmentLengthGUI;

namespace {
QString u(const char* s) { return QString::fromUtf8(s); }
}  // namespace

TEST(CompressionDevelopmentLengthWindow, TheMinimumMessageLandsInTheLdcRowOnly) {
  ASSERT_NE(find_window(u("Beam/05-development length/development length(Ldc)"),
                        u("development length(Ldc)-9-21-3-8-1")),
            nullptr);
  RecordingDialogs dialogs;
  CompressionDevelopmentLengthGUI w;
  // The rows exist before the first calculation.
  EXPECT_EQ(w.results_table()->rowCount(), 5);
  EXPECT_EQ(w.option("psi_r")->currentText(), u("محصور شده (دورپیچ، تنگ دایرهای و ...): ۰.۷۵"));
  retype(w.entry("fy"), "300");
  retype(w.entry("db"), "8");
  retype(w.entry("fc"), "30");
  QTest::mouseClick(w.calculate_button(), Qt::LeftButton);
  EXPECT_EQ(column(w, value_column), (QStringList{"0.75", "5.48", "78.87", "77.40", "200.00"}));
  // Unlike the reference, which each row repeats, the message stands just in the last row, Ldc.
  EXPECT_EQ(column(w, message_column), (QStringList{"", "", "", "", u("Ldc باید حداقل ۲۰۰ mm باشد.")}));
  EXPECT_EQ(column(w, reference_column), QStringList(QVector<QString>(5, "9-21-3-8-1").toList()));

  // Chosen before the language switch, so the English text checked next also proves that the
  // choice survives the refilled list.
  w.option("psi_r")->setCurrentIndex(1);
  w.language_combo()->setCurrentIndex(1);
  EXPECT_EQ(w.option("psi_r")->currentText(), "Other cases: 1.0");
  retype(w.entry("fy"), "420");
  retype(w.entry("db"), "20");
  retype(w.entry("fc"), "25");
  QTest::mouseClick(w.calculate_button(), Qt::LeftButton);
  EXPECT_EQ(column(w, value_column), (QStringList{"1.00", "5.00", "403.20", "361.20", "403.20"}));
  // The earlier minimum message must be gone, since 403.20 is above 200.
  EXPECT_EQ(column(w, message_column), (QStringList{"", "", "", "", ""}));
  // The row text is English because this calculation came after the switch.
  EXPECT_EQ(cell(w, 0, calculation_column), "Other cases: 1.0");
  EXPECT_TRUE(dialogs.messages.empty());
}
