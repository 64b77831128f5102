/*
 * Drives a RebuildingFrame around a one-field calculator whose computation returns the text "inf"
 * as a successful result, and expects one critical message, no kept result data, a closed export
 * button and a table free of that text.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTableWidget>

#include "frame/calculator.h"
#include "frame/rebuilding_frame_gui.h"
#include "support/qt_printers.h"
#include "support/recording_dialogs_gui.h"

using namespace corvalen;
using namespace corvalen::testing;

// A computation that lets an overflow through never reaches the table as a result.
TEST(RebuildingFrameGuard, AnInfinityTheComputationMissedIsReportedAsAFailure) {
  RecordingDialogs dialogs;
  struct B {
    QString b;
  };
  Calculator<B> c;
  c.entry = {"Test", "Rebuilding"};
  c.texts = TextsTable({{"param_names", QStringList{"x"}}}, {{"param_names", QStringList{"x"}}});
  // Prefilled, so the click below calculates without any typing.
  c.inputs = {field("b", &B::b).prefilled("1")};
  // The outcome is a success: the overflow shows only in the row's value text, so the frame itself
  // has to notice it.
  c.calculate = [](const B&, Language) -> Outcome<ResultSteps> {
    ResultRow row;
    row.param = 0;
    row.value = "inf";
    ResultSteps steps;
    steps.rows = {row};
    return steps;
  };
  RebuildingFrame window(make_road(std::move(c)));
  window.calculate_button()->click();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].kind, MessageKind::critical);
  // A Persian window words the overflow in Persian.
  EXPECT_TRUE(dialogs.messages[0].text.contains(QString::fromUtf8("خطای محدوده ریاضی")))
      << dialogs.messages[0].text.toStdString();
  EXPECT_FALSE(window.results_table_data().has_value());
  EXPECT_FALSE(window.export_button()->isEnabled());
  // item() is null for a cell that holds no item, so such cells are skipped.
  for (int r = 0; r < window.results_table()->rowCount(); ++r)
    for (int c = 0; c < window.results_table()->columnCount(); ++c) {
      if (auto* item = window.results_table()->item(r, c)) {
        EXPECT_NE(item->text(), "inf");
      }
    }
}
