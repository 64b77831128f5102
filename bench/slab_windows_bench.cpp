/*
 * Times slab and joist windows through the same calls a user's actions make. Each benchmark builds
 * and sets up one window before the loop, since only the loop over `state` is timed, then repeats
 * one action on that same window. The dialog recorder collects messages during the run, and a run
 * that collected one is marked as failed, because its time would not be that of a completed
 * calculation.
 */
#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QLineEdit>

#include "Slab/01-OneWaySlab/Slab-OneWay/slab_one_way_window_gui.h"
#include "Slab/02-Shear-PunchSlab-TwoWay/SlabPunchingCalc/slab_punching_window_gui.h"
#include "Slab/03-Joist/Joist/joist_window_gui.h"
#include "support/recording_dialogs_gui.h"

using namespace corvalen;

using Typed = std::vector<std::pair<const char*, const char*>>;

// The fields are set in list order. A key must name a field of the given window, as the pointer
// returned by `entry` is used directly.
template <class Window>
void type_into(Window& window, const Typed& typed) {
  for (const auto& [key, text] : typed) window.entry(key)->setText(text);
}

// Calculate through the real window: read the fields, compute, fill and keep the 49 rows.
static void BM_OneWaySlabWindowCalculateTwoSpans(benchmark::State& state) {
  // Declared before the window, so it is destroyed after it and outlives it.
  testing::RecordingDialogs dialogs;
  SlabOneWay::OneWaySlabDesignGUI window;
  type_into(window, {{"h", "150"}, {"fy", "400"}, {"ln", "4000"}, {"fc", "25"}, {"wsus_d", "150"},
                     {"wl", "500"}, {"d", "120"}, {"db", "12"}, {"ds", "8"}});
  // The second span type is chosen before the loop, so whatever the change sets off in the window
  // is not timed.
  window.option("span_type")->setCurrentIndex(1);
  for (auto _ : state) window.calculate_button_pushed();
  // Checked once after the loop: a single message from any iteration voids the whole timing.
  if (!dialogs.messages.empty()) state.SkipWithError("the calculation reported a message");
}
BENCHMARK(BM_OneWaySlabWindowCalculateTwoSpans);

// A language switch of the text-switch form: relabel, refill, calculate the 49 rows again.
static void BM_OneWaySlabWindowLanguageSwitch(benchmark::State& state) {
  testing::RecordingDialogs dialogs;
  SlabOneWay::OneWaySlabDesignGUI window;
  type_into(window, {{"h", "150"}, {"fy", "400"}, {"ln", "4000"}, {"fc", "25"}, {"wsus_d", "150"},
                     {"wl", "500"}, {"d", "120"}, {"db", "12"}, {"ds", "8"}});
  window.option("span_type")->setCurrentIndex(1);
  // This untimed calculation leaves the window with results before the language changes.
  window.calculate_button_pushed();
  for (auto _ : state) window.language_combo()->setCurrentIndex(1);  // the other language is second
  if (!dialogs.messages.empty()) state.SkipWithError("the calculation reported a message");
}
BENCHMARK(BM_OneWaySlabWindowLanguageSwitch);

static void BM_PunchingWindowCalculateWithDropPanel(benchmark::State& state) {
  testing::RecordingDialogs dialogs;
  SlabPunchingCalc::PunchingShearApp window;
  // Nothing is typed in this benchmark, so apart from this switch the window calculates with the
  // values its fields start with.
  window.toggle_capital_inputs(Qt::Checked);
  for (auto _ : state) window.calculate_button_pushed();
  if (!dialogs.messages.empty()) state.SkipWithError("the calculation reported a message");
}
BENCHMARK(BM_PunchingWindowCalculateWithDropPanel);

static void BM_JoistWindowCalculate(benchmark::State& state) {
  testing::RecordingDialogs dialogs;
  Joist::JoistDesignGUI window;
  // The typed depths agree: h_bl 200 plus h_slab 50 gives h 250. Keep that sum when changing one
  // of them.
  type_into(window, {{"fy", "400"}, {"h", "250"}, {"h_bl", "200"}, {"h_slab", "50"}, {"rho_c", "2400"},
                     {"wsw", "150"}, {"ll", "200"}, {"ln", "4000"}, {"fc", "25"}, {"d", "220"},
                     {"rebar1_count", "2"}, {"rebar1_dia", "12"}, {"b1", "250"}, {"ds_thermal", "6"}});
  for (auto _ : state) window.calculate_button_pushed();
  if (!dialogs.messages.empty()) state.SkipWithError("the calculation reported a message");
}
BENCHMARK(BM_JoistWindowCalculate);
