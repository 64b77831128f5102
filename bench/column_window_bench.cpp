#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "Column/02-P-M/01-OneDirection/P-M/pm_window_gui.h"
#include "Column/02-P-M/03-Slender/Slender/slender_window_gui.h"
#include "support/recording_dialogs_gui.h"

namespace {

// The worked section: 400 × 400, fc 30, fy 400, layers of 3, 2 and 3 bars of 20 mm.
void type_section(corvalen::interaction::InteractionFrame& w) {
  const std::pair<const char*, const char*> typed[] = {{"fc", "30"}, {"fy", "400"}, {"b", "400"},
                                                       {"h", "400"}, {"cover", "40"}, {"pu", "1000"}};
  for (const auto& [key, text] : typed) w.entry(key)->setText(text);
  const char* layers[3][3] = {{"3", "20", "340"}, {"2", "20", "200"}, {"3", "20", "60"}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) w.layers_table()->item(r, c)->setText(layers[r][c]);
}

}  // namespace

// A press of Calculate in the interaction-diagram window: read the fields and the layers table,
// the five points, the six rows filled at full precision and sized to show whole.
static void BM_PMWindowCalculate(benchmark::State& state) {
  corvalen::testing::RecordingDialogs dialogs;
  corvalen::PM::MainWindow window;
  type_section(window);
  window.entry("mu")->setText("150");
  for (auto _ : state) window.calculate_button()->click();
  if (!dialogs.messages.empty() || !window.results_table_data()) state.SkipWithError("the calculation failed");
}
BENCHMARK(BM_PMWindowCalculate);

// The same in slender mode, the moment magnified first.
static void BM_SlenderWindowCalculate(benchmark::State& state) {
  corvalen::testing::RecordingDialogs dialogs;
  corvalen::Slender::MainWindow window;
  type_section(window);
  window.check("slender_check")->setChecked(true);
  const std::pair<const char*, const char*> typed[] = {{"m1", "100"}, {"m2", "100"}, {"k", "1"}, {"lu", "4000"}};
  for (const auto& [key, text] : typed) window.entry(key)->setText(text);
  for (auto _ : state) window.calculate_button()->click();
  if (!dialogs.messages.empty() || !window.results_table_data()) state.SkipWithError("the calculation failed");
}
BENCHMARK(BM_SlenderWindowCalculate);
