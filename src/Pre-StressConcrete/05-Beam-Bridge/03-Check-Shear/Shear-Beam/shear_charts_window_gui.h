#pragma once

#include "Pre-StressConcrete/05-Beam-Bridge/03-Check-Shear/Shear-Beam/shear_beam.h"
#include "frame/chart_window_gui.h"

class QScrollArea;

// The analysis charts of the shear check in a chart window: the navigation bar above a scrolling
// white panel with the three stacked plots (10 × 15 inches, taller than the window), drawn once
// from the kept stations by the method that computed them.
namespace corvalen::ShearBeam {

class ShearChartsWindow : public ChartWindow {
  Q_OBJECT
 public:
  ShearChartsWindow(const ShearAnalysis& analysis, Language language, QWidget* owner);

  QScrollArea* scroll_area() const { return scroll_; }

  // A new window on the kept stations, shown without blocking its owner.
  static ShearChartsWindow* open(const ShearAnalysis& analysis, Language language, QWidget* owner);

 private:
  QScrollArea* scroll_;
};

}  // namespace corvalen::ShearBeam
