/*
 * Drives the simple shear window as a user would: it types the worked layout and Vu, calculates,
 * switches the language and exports a workbook that it then reads back. The order matters, since
 * the language chosen before Calculate decides the result texts and the later switch shows which
 * texts follow the window.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "frame/results_table_gui.h"
#include "Beam/03-Shear-Beam/SHearSimple/shear_simple_window_gui.h"
#include "Beam/03-Shear-Beam/shear_check_example.h"
#include "support/frame_driver_gui.h"
#include "support/qt_printers.h"
#include "support/recording_dialogs_gui.h"
#include "support/typing_gui.h"
#include "support/xlsx_reader.h"

using namespace corvalen;
using corvalen::SHearSimple::ShearCalcGUI;
using corvalen::testing::RecordingDialogs;
using corvalen::testing::retype;
using namespace corvalen::testing;


TEST(SHearSimpleWindow, CheckSwitchAndExport) {
  RecordingDialogs dialogs;
  ShearCalcGUI w;
  EXPECT_EQ(w.geometry().size(), QSize(1450, 750));
  EXPECT_EQ(w.results_table()->rowCount(), 15);
  EXPECT_EQ(preferred_width(w.results_table()), 800);
  type_fields(w, shear_check_testing::worked_layout_fields());
  EXPECT_FALSE(w.calculate_button()->isEnabled()) << "Vu is required";
  // Persian digits count as a number and open Calculate just as 200 would.
  retype(w.entry("Vu"), QString::fromUtf8("۲۰۰"));
  ASSERT_TRUE(w.calculate_button()->isEnabled());
  w.language_combo()->setCurrentIndex(1);
  w.calculate_button()->click();
  ASSERT_EQ(w.results_table()->rowCount(), 15);
  EXPECT_EQ(cell(w, 3, 5), "9-8-4-1-2");
  EXPECT_EQ(cell(w, 6, 3), "Yes");
  EXPECT_EQ(cell(w, 6, 5), QString::fromUtf8("طبق بند 9-11-5-2-1 (اگر موارد جدول 9-11-2 باشد، کنترل لازم نیست.)"));
  EXPECT_EQ(cell(w, 14, 3), "Section is sufficient for shear.");
  // Parameter names follow the switch at once, while values such as Yes stay in the language of
  // the calculation.
  w.language_combo()->setCurrentIndex(0);
  EXPECT_EQ(cell(w, 14, 0), QString::fromUtf8("نتیجه"));
  EXPECT_EQ(cell(w, 6, 3), "Yes");

  QTemporaryDir dir;
  const QString path = dir.filePath("simple.xlsx");
  const corvalen::testing::XlsxBook book = corvalen::testing::export_workbook(w, dialogs, path);
  ASSERT_TRUE(book.ok) << book.error.toStdString();
  const auto& rows = book.sheets.at(0).rows;
  // One header row and 15 result rows. The header is in the window's present language, Persian,
  // but the rows keep the English names they were calculated with.
  ASSERT_EQ(rows.size(), 16u);
  EXPECT_EQ(rows[0][0].toString(), QString::fromUtf8("پارامتر"));
  EXPECT_EQ(rows[15][0].toString(), "Result");
  EXPECT_EQ(rows[15][3].toString(), "Section is sufficient for shear.");
}
