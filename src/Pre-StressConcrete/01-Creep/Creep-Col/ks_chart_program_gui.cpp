/*
 * Draws the chart at its preset ratio and time, writing the report to the console before the
 * figure is moved into its window, or the failure's message when there is no chart.
 */
#include "Pre-StressConcrete/01-Creep/Creep-Col/ks_chart_program_gui.h"

#include "Pre-StressConcrete/01-Creep/Creep-Col/kc_chart.h"
#include "frame/figure_window_gui.h"

namespace corvalen::CreepCol {

FigureWindow* run_ks_chart(std::ostream& console) {
  Outcome<KcChart> chart = kc_chart(kChartRatio, kChartDays);
  if (!chart.ok()) {
    console << chart.message().toStdString() << std::endl;
    return nullptr;
  }
  console << chart->report.toStdString() << std::endl;
  return FigureWindow::open(std::move(chart->figure));
}

}  // namespace corvalen::CreepCol
