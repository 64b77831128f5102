#include <benchmark/benchmark.h>

#include <QLineEdit>

#include "Fundation/01-Wall-Footings/WallFoothing/wall_footing_window_gui.h"
#include "Fundation/02-Column-Footing/ColumnFooting/column_footing_window_gui.h"
#include "support/recording_dialogs_gui.h"

// Calculate through the real windows: read the fields, design, fill both tables (fitted columns,
// wrapped rows) and keep them.
static void BM_WallFootingWindowCalculate(benchmark::State& state) {
  corvalen::testing::RecordingDialogs dialogs;
  corvalen::WallFoothing::WallFootingGUI window;
  const std::pair<const char*, const char*> typed[] = {
      {"a", "300"}, {"D_L", "200"}, {"L_L", "150"}, {"qa", "150"}, {"gamma_soil", "18"}, {"fc", "25"},
      {"fy", "400"}, {"te", "0.5"}, {"S_f", "1.0"}, {"d", "300"}, {"db", "16"}, {"db_cover", "75"}};
  for (const auto& [key, text] : typed) window.entry(key)->setText(text);
  for (auto _ : state) window.calculate_button_pushed();
  if (!dialogs.messages.empty()) state.SkipWithError("the calculation reported a message");
}
BENCHMARK(BM_WallFootingWindowCalculate)->Unit(benchmark::kMicrosecond);

// The column footing's 47 rows with their five spanning section titles.
static void BM_ColumnFootingWindowCalculate(benchmark::State& state) {
  corvalen::testing::RecordingDialogs dialogs;
  corvalen::ColumnFooting::ColumnFootingGUI window;
  for (auto _ : state) window.calculate_button_pushed();
  if (!dialogs.messages.empty()) state.SkipWithError("the calculation reported a message");
}
BENCHMARK(BM_ColumnFootingWindowCalculate)->Unit(benchmark::kMicrosecond);

// A language switch relabels the window and shows the kept tables again.
static void BM_WallFootingWindowLanguageSwitch(benchmark::State& state) {
  corvalen::testing::RecordingDialogs dialogs;
  corvalen::WallFoothing::WallFootingGUI window;
  const std::pair<const char*, const char*> typed[] = {
      {"a", "200"}, {"D_L", "150"}, {"L_L", "100"}, {"qa", "200"}, {"gamma_soil", "18"}, {"fc", "25"},
      {"fy", "400"}, {"te", "0.5"}, {"S_f", "1.0"}, {"d", "400"}, {"db", "16"}, {"db_cover", "75"}};
  for (const auto& [key, text] : typed) window.entry(key)->setText(text);
  window.calculate_button_pushed();
  for (auto _ : state) window.change_language(1);
}
BENCHMARK(BM_WallFootingWindowLanguageSwitch)->Unit(benchmark::kMicrosecond);
