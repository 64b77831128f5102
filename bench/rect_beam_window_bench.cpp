/*
 * Times the calculation with compression steel as started from its window, with nine fields typed
 * once before the loop.
 */
#include <benchmark/benchmark.h>

#include <QLineEdit>

#include "Beam/02-Mn-Simple/Moment-topBotBars/mn_with_compression_steel_window_gui.h"
#include "support/recording_dialogs_gui.h"

// Calculate through the real window: read the fields, compute, fill and keep the 14 rows.
static void BM_MnWithCompressionSteelWindowCalculate(benchmark::State& state) {
  corvalen::testing::RecordingDialogs dialogs;
  corvalen::MomentTopBotBars::MnCalcWithCompressionGUI window;
  const std::pair<const char*, const char*> typed[] = {
      {"b", "300"}, {"d", "500"}, {"d_prime", "60"}, {"d_bar", "25"}, {"n_bar", "4"},
      {"d_bar_prime", "16"}, {"n_bar_prime", "2"}, {"fc", "25"}, {"fy", "400"}};
  for (const auto& [key, text] : typed) window.entry(key)->setText(text);
  for (auto _ : state) window.calculate_button_pushed();
  // A message would mean that the passes timed something other than a plain calculation, so the
  // run is marked as an error. The check stands after the loop to stay out of the timing.
  if (!dialogs.messages.empty()) state.SkipWithError("the calculation reported a message");
}
BENCHMARK(BM_MnWithCompressionSteelWindowCalculate);
