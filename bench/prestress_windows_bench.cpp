#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <benchmark/benchmark.h>

#include "Pre-StressConcrete/05-Beam-Bridge/02-Check-Moment/CheckMoment/check_moment_window_gui.h"
#include "Pre-StressConcrete/05-Beam-Bridge/03-Check-Shear/Shear-Beam/shear_beam_window_gui.h"
#include "Pre-StressConcrete/05-Beam-Bridge/03-Check-Shear/Shear-Beam/shear_charts_window_gui.h"
#include "support/recording_dialogs_gui.h"

using namespace corvalen;

// The prestressed flexure and shear windows as a user meets them: Calculate through the window
// (rows read, computed, laid out in the table), a language switch that calculates again, and a
// chart window built, shown and painted.
namespace {

void BM_ShearWindowCalculate30mGirder(benchmark::State& state) {
  corvalen::testing::RecordingDialogs dialogs;
  ShearBeam::MainWindow w;
  w.method_combo()->setCurrentIndex(static_cast<int>(state.range(0)));
  w.entry(QStringLiteral("Ln"))->setText(QStringLiteral("30"));
  for (auto _ : state) w.calculate_button_pushed();
  state.SetLabel(state.range(0) == 0 ? "ACI 318, 147 stations" : "AASHTO LRFD, 147 stations");
}
BENCHMARK(BM_ShearWindowCalculate30mGirder)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ShearChartsWindow(benchmark::State& state) {
  corvalen::testing::RecordingDialogs dialogs;
  ShearBeam::MainWindow w;
  w.calculate_button_pushed();
  for (auto _ : state) {
    w.chart_button()->click();
    auto charts = w.findChildren<ShearBeam::ShearChartsWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (charts.isEmpty()) {
      state.SkipWithError("no chart window opened");
      return;
    }
    benchmark::DoNotOptimize(charts.back()->grab());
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
  for (auto _ : state) w.language_combo()->setCurrentIndex(language ^= 1);
}
BENCHMARK(BM_MomentWindowLanguageSwitch)->Unit(benchmark::kMicrosecond);

}  // namespace
