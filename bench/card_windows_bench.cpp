#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <benchmark/benchmark.h>

#include "Pre-StressConcrete/03-Ramberg-Osgood/Ramberg-Osgood/ramberg_osgood_window_gui.h"
#include "Pre-StressConcrete/04-Relaxation-of-Prestressing-Steel/StrandRelaxationCalculator/strand_relaxation_calculator_window_gui.h"
#include "Pre-StressConcrete/05-Beam-Bridge/01-Check-Stress/StressBeam-Bridge/stress_beam_bridge_chart_windows_gui.h"
#include "Pre-StressConcrete/05-Beam-Bridge/01-Check-Stress/StressBeam-Bridge/stress_beam_bridge_window_gui.h"
#include "support/recording_dialogs_gui.h"

using namespace corvalen;

// The card-frame windows as a user meets them: a chart button pressed on a calculated window,
// its chart window built, shown and painted at the size it asks for, then closed; the girder's
// Calculate filling both its tables; the strand position moved.
namespace {

ChartWindow* newest_chart(const QWidget& owner) {
  const auto charts = owner.findChildren<ChartWindow*>(QString(), Qt::FindDirectChildrenOnly);
  return charts.isEmpty() ? nullptr : charts.back();
}

void press_and_paint(benchmark::State& state, CardFrame& w, const QString& button) {
  w.calculate_button_pushed();
  for (auto _ : state) {
    w.view_button(button)->click();
    ChartWindow* chart = newest_chart(w);
    if (!chart) {
      state.SkipWithError("no chart window opened");
      return;
    }
    chart->resize(chart->requested_geometry().size());
    benchmark::DoNotOptimize(chart->grab());
    delete chart;
  }
}

void BM_StrandStressStrainChartWindow(benchmark::State& state) {
  corvalen::testing::RecordingDialogs dialogs;
  RambergOsgood::MainWindow w;
  press_and_paint(state, w, QStringLiteral("plot_button"));
}
BENCHMARK(BM_StrandStressStrainChartWindow)->Unit(benchmark::kMillisecond);

void BM_StrandRelaxationComparisonChartWindow(benchmark::State& state) {
  corvalen::testing::RecordingDialogs dialogs;
  StrandRelaxationCalculator::CreepRelaxationApp w;
  press_and_paint(state, w, QStringLiteral("plot_comparison_button"));
}
BENCHMARK(BM_StrandRelaxationComparisonChartWindow)->Unit(benchmark::kMillisecond);

const char* const kGirderButtons[] = {"section_button", "strand_section_button", "stress_charts_button",
                                      "strand_profile_button"};

void BM_GirderChartWindow(benchmark::State& state) {
  corvalen::testing::RecordingDialogs dialogs;
  StressBeamBridge::PrestressedBeamApp w;
  const char* button = kGirderButtons[state.range(0)];
  state.SetLabel(button);
  press_and_paint(state, w, QString::fromLatin1(button));
}
BENCHMARK(BM_GirderChartWindow)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// One step of the position slider: the section described and drawn again, then painted.
void BM_GirderStrandPositionMoved(benchmark::State& state) {
  corvalen::testing::RecordingDialogs dialogs;
  StressBeamBridge::PrestressedBeamApp w;
  w.calculate_button_pushed();
  w.view_button(QStringLiteral("strand_section_button"))->click();
  auto* chart = static_cast<StressBeamBridge::SectionWithStrandWindow*>(newest_chart(w));
  chart->resize(chart->requested_geometry().size());
  int x = 0;
  for (auto _ : state) {
    x = (x + 500) % 20000;
    chart->slider()->setValue(x);
    benchmark::DoNotOptimize(chart->grab());
  }
}
BENCHMARK(BM_GirderStrandPositionMoved)->Unit(benchmark::kMillisecond);

// Calculate through the window: read, compute, fill the general and the 21-station tables.
void BM_GirderWindowCalculate(benchmark::State& state) {
  corvalen::testing::RecordingDialogs dialogs;
  StressBeamBridge::PrestressedBeamApp w;
  for (auto _ : state) w.calculate_button_pushed();
  if (!dialogs.messages.empty()) state.SkipWithError("the calculation reported a message");
}
BENCHMARK(BM_GirderWindowCalculate)->Unit(benchmark::kMicrosecond);

// Calculate through the window for a study of 40 years and of the 10000-year limit: one row a
// year in the table, its columns fitted.
void BM_StrandRelaxationWindowCalculate(benchmark::State& state) {
  corvalen::testing::RecordingDialogs dialogs;
  StrandRelaxationCalculator::CreepRelaxationApp w;
  w.entry(QStringLiteral("duration"))->setText(QString::number(state.range(0)));
  for (auto _ : state) w.calculate_button_pushed();
  if (!dialogs.messages.empty()) state.SkipWithError("the calculation reported a message");
}
BENCHMARK(BM_StrandRelaxationWindowCalculate)->Arg(40)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
