#include <benchmark/benchmark.h>

#include <QLineEdit>

#include "Fundation/01-Wall-Footings/WallFoothing/wall_footing_window_gui.h"
#include "Fundation/02-Column-Footing/ColumnFooting/column_footing_window_gui.h"
#include "support/recording_dialogs_gui.h"

namespace {

// A wall footing of fc 25, fy 400, γ_soil 18, S_f 1.0 and db_cover 75.
void type_footing(corvalen::WallFoothing::WallFootingGUI& window, const char* a, const char* D_L, const char* L_L,
                  const char* qa, const char* d) {
  const std::pair<const char*, const char*> typed[] = {
      {"a", a}, {"D_L", D_L}, {"L_L", L_L}, {"qa", qa}, {"gamma_soil", "18"}, {"fc", "25"},
      {"fy", "400"}, {"te", "0.5"}, {"S_f", "1.0"}, {"d", d}, {"db", "16"}, {"db_cover", "75"}};
  for (const auto& [key, text] : typed) window.entry(key)->setText(text);
}

}  // namespace

// Calculate through the real windows: read the fields, design, fill both tables (fitted columns,
// wrapped rows) and keep them. The footing is strengthened and widened to 6.30 m.
static void BM_WallFootingWindowCalculate(benchmark::State& state) {
  corvalen::testing::RecordingDialogs dialogs;
  corvalen::WallFoothing::WallFootingGUI window;
  type_footing(window, "300", "200", "150", "150", "300");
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
  type_footing(window, "200", "150", "100", "200", "400");
  window.calculate_button_pushed();
  for (auto _ : state) window.change_language(1);
}
BENCHMARK(BM_WallFootingWindowLanguageSwitch)->Unit(benchmark::kMicrosecond);
