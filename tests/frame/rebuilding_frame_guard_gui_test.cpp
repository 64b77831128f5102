#include <gtest/gtest.h>

#include <QPushButton>
#include <QTableWidget>

#include "frame/rebuilding_frame_gui.h"
#include "support/qt_printers.h"
#include "support/recording_dialogs_gui.h"

using namespace corvalen;
using namespace corvalen::testing;

// A computation that lets an overflow through never reaches the table as a result.
TEST(RebuildingFrameGuard, AnInfinityTheComputationMissedIsReportedAsAFailure) {
  RecordingDialogs dialogs;
  RebuildingFrameSpec spec;
  spec.texts = TextsTable({{"param_names", QStringList{"x"}}}, {{"param_names", QStringList{"x"}}});
  spec.inputs = {{"b", "1"}};
  spec.compute = [](const InputTexts&, Language) -> Outcome<std::vector<ResultRow>> {
    ResultRow row;
    row.param = 0;
    row.value = "inf";
    return std::vector<ResultRow>{row};
  };
  RebuildingFrame window(std::move(spec));
  window.calculate_button()->click();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].kind, MessageKind::critical);
  EXPECT_TRUE(dialogs.messages[0].text.contains("math range error")) << dialogs.messages[0].text.toStdString();
  EXPECT_FALSE(window.results_table_data().has_value());
  EXPECT_FALSE(window.export_button()->isEnabled());
  for (int r = 0; r < window.results_table()->rowCount(); ++r)
    for (int c = 0; c < window.results_table()->columnCount(); ++c) {
      if (auto* item = window.results_table()->item(r, c)) {
        EXPECT_NE(item->text(), "inf");
      }
    }
}
