#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <benchmark/benchmark.h>
#include <memory>

#include "Beam/02-Mn-Simple/Moment-Simple/moment_simple_window_gui.h"
#include "frame/screen_fit_gui.h"
#include "support/recording_dialogs_gui.h"

using namespace corvalen;

namespace {

void type_example(MomentSimple::MnCalcGUI& w) {
  const std::pair<const char*, const char*> values[] = {
      {"b", "300"}, {"d", "500"}, {"d_bar", "20"}, {"n_bar", "4"}, {"fc", "25"}, {"fy", "400"}};
  for (const auto& [key, value] : values) w.entry(key)->setText(value);
}

// A window shown at the room of a screen, laid out and painted once, as the user sees it before
// the first press.
std::unique_ptr<MomentSimple::MnCalcGUI> shown_window(const QSize& screen) {
  set_screen_stand_in(QRect(QPoint(0, 0), screen));
  auto w = std::make_unique<MomentSimple::MnCalcGUI>();
  w->setGeometry(screen_room());
  type_example(*w);
  w->show();
  QApplication::processEvents();
  return w;
}

// Calculate pressed until the window has painted what changed (the filled table, Export enabled).
void press_and_paint(MomentSimple::MnCalcGUI& w) {
  w.calculate_button()->click();
  QApplication::processEvents();
}

}  // namespace

// The first press in a new window: every cell measured and painted for the first time.
static void BM_MomentSimpleFirstCalculatePainted(benchmark::State& state) {
  corvalen::testing::RecordingDialogs dialogs;
  const QSize screen = state.range(0) ? QSize(1920, 1080) : kSmallestScreen;
  for (auto _ : state) {
    state.PauseTiming();
    auto w = shown_window(screen);
    state.ResumeTiming();
    press_and_paint(*w);
    state.PauseTiming();
    w.reset();
    state.ResumeTiming();
  }
  set_screen_stand_in(QRect());
}
BENCHMARK(BM_MomentSimpleFirstCalculatePainted)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A later press in the same window: the same texts again.
static void BM_MomentSimpleCalculatePainted(benchmark::State& state) {
  corvalen::testing::RecordingDialogs dialogs;
  const QSize screen = state.range(0) ? QSize(1920, 1080) : kSmallestScreen;
  auto w = shown_window(screen);
  press_and_paint(*w);
  for (auto _ : state) press_and_paint(*w);
  set_screen_stand_in(QRect());
}
BENCHMARK(BM_MomentSimpleCalculatePainted)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
