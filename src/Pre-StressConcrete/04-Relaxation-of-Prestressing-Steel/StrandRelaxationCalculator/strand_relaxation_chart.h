#pragma once

#include <QString>

#include "Pre-StressConcrete/04-Relaxation-of-Prestressing-Steel/StrandRelaxationCalculator/strand_relaxation_calculator.h"
#include "plot/figure.h"

// The chart windows' figures: the relaxed stress over the years on top and over the hours below,
// for one kind of strand or both compared. Every text is English in both languages.
namespace corvalen::StrandRelaxationCalculator {

enum class PlotMode { LR, SR, Comparison };

plot::Figure chart(const Relaxation& r, PlotMode mode);

// "Low-Relaxation Relaxation Charts", "Stress-Relieved Relaxation Charts",
// "Comparison of Low-Relaxation and Stress-Relieved".
QString chart_window_title(PlotMode mode);

}  // namespace corvalen::StrandRelaxationCalculator
