#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QLineEdit>

#include "Wall/02-Shear-Wall/ShearWall/shear_wall_window_gui.h"
#include "support/recording_dialogs_gui.h"

namespace {

// The worked wall: Lw 3000, hw 6000, h 200, fc 30, fy 400, Vu 500, ds 10, db 12, db_border 20;
// `vu` over it.
void type_wall(corvalen::ShearWall::ShearWallDesignGUI& window, const char* vu) {
  const std::pair<const char*, const char*> typed[] = {{"lw", "3000"}, {"hw", "6000"}, {"h", "200"},
                                                       {"fc", "30"},   {"fy", "400"},  {"vu", vu},
                                                       {"ds", "10"},   {"db", "12"},   {"db_border", "20"}};
  for (const auto& [key, text] : typed) window.entry(key)->setText(text);
}

}  // namespace

// Calculate through the real window: read the ten fields, design, fill and keep the 31 rows.
static void BM_ShearWallWindowCalculate(benchmark::State& state) {
  corvalen::testing::RecordingDialogs dialogs;
  corvalen::ShearWall::ShearWallDesignGUI window;
  type_wall(window, "500");
  for (auto _ : state) window.calculate_button_pushed();
  if (!dialogs.messages.empty()) state.SkipWithError("the calculation reported a message");
}
BENCHMARK(BM_ShearWallWindowCalculate)->Unit(benchmark::kMicrosecond);

// A shear beyond the limit: three rows filled, 28 of "-", the third painted red.
static void BM_ShearWallWindowCalculateBeyondTheLimit(benchmark::State& state) {
  corvalen::testing::RecordingDialogs dialogs;
  corvalen::ShearWall::ShearWallDesignGUI window;
  type_wall(window, "2000");
  for (auto _ : state) window.calculate_button_pushed();
  if (!dialogs.messages.empty()) state.SkipWithError("the calculation reported a message");
}
BENCHMARK(BM_ShearWallWindowCalculateBeyondTheLimit)->Unit(benchmark::kMicrosecond);

// A language switch: relabel, reload the guide picture, calculate the 31 rows again.
static void BM_ShearWallWindowLanguageSwitch(benchmark::State& state) {
  corvalen::testing::RecordingDialogs dialogs;
  corvalen::ShearWall::ShearWallDesignGUI window;
  type_wall(window, "500");
  window.calculate_button_pushed();
  for (auto _ : state) window.language_combo()->setCurrentIndex(1);  // the other language is second
  if (!dialogs.messages.empty()) state.SkipWithError("the calculation reported a message");
}
BENCHMARK(BM_ShearWallWindowLanguageSwitch)->Unit(benchmark::kMicrosecond);
