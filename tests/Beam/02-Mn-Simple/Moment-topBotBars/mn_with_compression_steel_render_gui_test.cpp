/*
 * Types a full set of inputs into the moment window, runs the calculation and saves a grab of the
 * widget as a PNG. It checks that the picture exists and can be written, not what it shows.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QPixmap>

#include "Beam/02-Mn-Simple/Moment-topBotBars/mn_with_compression_steel_window_gui.h"
#include "support/recording_dialogs_gui.h"
#include "support/render_folder.h"

// Renders the window after a calculation into CORVALEN_RENDER_DIR (skipped without it): for looking.
TEST(MomentTopBotBarsRender, CalculatedWindowToPng) {
  const QString folder = corvalen::testing::render_folder();
  if (folder.isEmpty()) GTEST_SKIP() << corvalen::testing::kRenderSkipNote;
  corvalen::testing::RecordingDialogs dialogs;
  corvalen::MomentTopBotBars::MnCalcWithCompressionGUI w;
  w.setLayoutDirection(Qt::RightToLeft);
  // Es is not typed, so the run relies on the 200000 the window starts with.
  const std::pair<const char*, const char*> typed[] = {
      {"b", "300"}, {"d", "500"}, {"d_prime", "60"}, {"d_bar", "25"}, {"n_bar", "4"},
      {"d_bar_prime", "16"}, {"n_bar_prime", "2"}, {"fc", "25"}, {"fy", "400"}};
  for (const auto& [key, text] : typed) w.entry(key)->setText(text);
  w.calculate_button_pushed();
  w.resize(1450, 750);
  const QImage image = w.grab().toImage();
  // Stops here on an empty grab, so a failed save below points to the folder or the file.
  ASSERT_FALSE(image.isNull());
  EXPECT_TRUE(image.save(folder + "/moment_topbotbars_calculated_fa.png"));
}
