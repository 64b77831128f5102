/*
 * Times the shear, moment, creep and shrinkage windows from outside, through their entries, combo
 * boxes and buttons, so widget work counts along with the arithmetic. Each benchmark creates a
 * RecordingDialogs, then the window, then sets any fields, all before the loop. Locals are
 * destroyed in reverse, so the window goes while the dialogs object still exists. As with any Qt
 * widgets, a QApplication must exist before these run.
 */
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <benchmark/benchmark.h>

#include "Pre-StressConcrete/01-Creep/Creep-Col/creep_col_window_gui.h"
#include "Pre-StressConcrete/02-Shirnkage/Shirnkage/shirnkage_window_gui.h"
#include "Pre-StressConcrete/05-Beam-Bridge/02-Check-Moment/CheckMoment/check_moment_window_gui.h"
#include "Pre-StressConcrete/05-Beam-Bridge/03-Check-Shear/Shear-Beam/shear_beam_window_gui.h"
#include "Pre-StressConcrete/05-Beam-Bridge/03-Check-Shear/Shear-Beam/shear_charts_window_gui.h"
#include "support/recording_dialogs_gui.h"

using namespace corvalen;

// The prestressed windows as a user meets them: Calculate through the window
// (rows read, computed, laid out in the table), a language switch that calculates again, and a
// chart window built, shown and painted.
namespace {

void BM_ShearWindowCalculate30mGirder(benchmark::State& state) {
  corvalen::testing::RecordingDialogs dialogs;
  ShearBeam::MainWindow w;
  // The argument is the row of the method combo, 0 for ACI 318 and 1 for AASHTO LRFD. The label
  // set after the loop relies on that order and on the 30 typed below.
  w.method_combo()->setCurrentIndex(static_cast<int>(state.range(0)));
  w.entry(QStringLiteral("Ln"))->setText(QStringLiteral("30"));
  for (auto _ : state) w.calculate_button_pushed();
  state.SetLabel(state.range(0) == 0 ? "ACI 318, 147 stations" : "AASHTO LRFD, 147 stations");
}
BENCHMARK(BM_ShearWindowCalculate30mGirder)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ShearChartsWindow(benchmark::State& state) {
  corvalen::testing::RecordingDialogs dialogs;
  ShearBeam::MainWindow w;
  // Gives the window results before the chart button is pressed for the first time.
  w.calculate_button_pushed();
  for (auto _ : state) {
    w.chart_button()->click();
    // The click returns nothing, so the new chart window is looked up among the direct children of
    // w.
    auto charts = w.findChildren<ShearBeam::ShearChartsWindow*>(QString(), Qt::FindDirectChildrenOnly);
    // back() on an empty list is undefined, so a press that opened no chart ends the benchmark
    // with an error.
    if (charts.isEmpty()) {
      state.SkipWithError("no chart window opened");
      return;
    }
    // grab() renders the widget into a pixmap at once, so layout and painting happen inside the
    // pass without waiting for the event loop.
    benchmark::DoNotOptimize(charts.back()->grab());
    // Deleting the chart also takes it out of its parent's children. Without this, windows would
    // pile up until w is destroyed and later searches would return old ones as well.
    delete charts.back();
  }
}
BENCHMARK(BM_ShearChartsWindow)->Unit(benchmark::kMillisecond);

void BM_MomentWindowCalculate(benchmark::State& state) {
  corvalen::testing::RecordingDialogs dialogs;
  CheckMoment::MomentCalculatorGUI w;
  for (auto _ : state) w.calculate_button_pushed();
}
BENCHMARK(BM_MomentWindowCalculate)->Unit(benchmark::kMicrosecond);

void BM_MomentWindowLanguageSwitch(benchmark::State& state) {
  corvalen::testing::RecordingDialogs dialogs;
  CheckMoment::MomentCalculatorGUI w;
  w.calculate_button_pushed();
  int language = 0;
  // Starting from 0, the passes set 1, 0, 1, 0 and so on. The index has to alternate because
  // QComboBox signals a change only when the index differs from the current one.
  for (auto _ : state) w.language_combo()->setCurrentIndex(language ^= 1);
}
BENCHMARK(BM_MomentWindowLanguageSwitch)->Unit(benchmark::kMicrosecond);


// The creep and shrinkage worked examples typed into the window.
template <class Window>
void type_member(Window& w, std::initializer_list<std::pair<const char*, const char*>> fields) {
  // The keys must be ones the window knows, since the entry is used without a check.
  for (const auto& [key, text] : fields) w.entry(QString::fromUtf8(key))->setText(QString::fromUtf8(text));
}

// Only these five fields are typed; the others keep what the window starts with.
void type_creep_example(CreepCol::CreepCalculatorGUI& w) {
  type_member(w, {{"f_prime_c", "30"}, {"fc_stress", "12"}, {"b_width", "300"}, {"h_height", "300"}, {"L_length", "3000"}});
}

void BM_CreepWindowCalculate(benchmark::State& state) {
  corvalen::testing::RecordingDialogs dialogs;
  CreepCol::CreepCalculatorGUI w;
  type_creep_example(w);
  for (auto _ : state) w.calculate_button_pushed();
}
BENCHMARK(BM_CreepWindowCalculate)->Unit(benchmark::kMicrosecond);

void BM_CreepWindowLanguageSwitch(benchmark::State& state) {
  corvalen::testing::RecordingDialogs dialogs;
  CreepCol::CreepCalculatorGUI w;
  type_creep_example(w);
  w.calculate_button_pushed();
  // A constant index works only because the window puts the current language back in first place
  // after a switch; if it stayed on 1, later passes would change nothing and time an idle call.
  for (auto _ : state) w.language_combo()->setCurrentIndex(1);  // the other language is always second
}
BENCHMARK(BM_CreepWindowLanguageSwitch)->Unit(benchmark::kMicrosecond);

void BM_ShrinkageWindowCalculate(benchmark::State& state) {
  corvalen::testing::RecordingDialogs dialogs;
  Shirnkage::MainWindow w;
  type_member(w, {{"b_width", "300"}, {"h_height", "500"}, {"L_length", "3000"}});
  for (auto _ : state) w.calculate_button_pushed();
}
BENCHMARK(BM_ShrinkageWindowCalculate)->Unit(benchmark::kMicrosecond);

}  // namespace
