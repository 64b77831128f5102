/*
 * Times one simple-moment calculation at growing depth: compute_quantities alone, calculate with
 * its rows, then the real window through its Calculate and Export buttons. The calculating and
 * exporting window benchmarks type their fields once before the loop, so a pass covers the click
 * and whatever it sets off. Both create a RecordingDialogs ahead of the window and so destroy it
 * after the window.
 */
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <memory>

#include "Beam/02-Mn-Simple/Moment-Simple/moment_simple.h"
#include "Beam/02-Mn-Simple/Moment-Simple/moment_simple_example.h"
#include "Beam/02-Mn-Simple/Moment-Simple/moment_simple_window_gui.h"
#include "support/recording_dialogs_gui.h"

using namespace corvalen;
using namespace corvalen::MomentSimple;

// The numbers path alone: no text work until rows are built.
static void BM_MomentSimpleNumbers(benchmark::State& state) {
  Inputs in = moment_simple_testing::main_example();
  for (auto _ : state) {
    // The input is non-const and handed over here so that the compiler must assume it changed;
    // otherwise it could compute once and reuse the result for later passes.
    benchmark::DoNotOptimize(in);
    benchmark::DoNotOptimize(compute_quantities(in));
  }
}
BENCHMARK(BM_MomentSimpleNumbers);

// The numbers with the 20 rows of the results table.
static void BM_MomentSimpleComputation(benchmark::State& state) {
  const Inputs in = moment_simple_testing::main_example();
  for (auto _ : state) benchmark::DoNotOptimize(calculate(in, Language::en));
}
BENCHMARK(BM_MomentSimpleComputation);

static void BM_MomentSimpleCalculateThroughWindow(benchmark::State& state) {
  corvalen::testing::RecordingDialogs dialogs;
  MnCalcGUI w;
  const std::pair<const char*, const char*> values[] = {
      {"b", "300"}, {"d", "500"}, {"d_bar", "20"}, {"n_bar", "4"}, {"fc", "25"}, {"fy", "400"}};
  for (const auto& [key, value] : values) w.entry(key)->setText(value);
  for (auto _ : state) w.calculate_button()->click();
}
BENCHMARK(BM_MomentSimpleCalculateThroughWindow);

static void BM_MomentSimpleOpenWindow(benchmark::State& state) {
  // The window dies at the end of the pass, so its destruction is timed along with its
  // construction. It is never shown.
  for (auto _ : state) {
    auto w = std::make_unique<MnCalcGUI>();
    benchmark::DoNotOptimize(w.get());
  }
}
BENCHMARK(BM_MomentSimpleOpenWindow);

static void BM_MomentSimpleExportThroughWindow(benchmark::State& state) {
  corvalen::testing::RecordingDialogs dialogs;
  MnCalcGUI w;
  const std::pair<const char*, const char*> values[] = {
      {"b", "300"}, {"d", "500"}, {"d_bar", "20"}, {"n_bar", "4"}, {"fc", "25"}, {"fy", "400"}};
  for (const auto& [key, value] : values) w.entry(key)->setText(value);
  // Export needs this press: the button is enabled by a calculation, and click() on a disabled
  // button does nothing.
  w.calculate_button()->click();
  const QString path = QDir::temp().filePath(QStringLiteral("corvalen_bench_export.xlsx"));
  for (auto _ : state) {
    // Queued before the click, so that a path is waiting when the export asks for one.
    dialogs.save_answers.push_back(path);
    w.export_button()->click();
  }
  QFile::remove(path);
}
BENCHMARK(BM_MomentSimpleExportThroughWindow);
