#pragma once

#include <QString>

#include "plot/figure.h"

// The figure of the prestressed calculators' chart windows: 10 × 10 inches at 100 dpi, stacked
// plots, laid out tight with a padding of 4; plot titles 14 pt bold 15 pt above the plot, axis
// labels 12 pt.
namespace corvalen::chart_window {

plot::Figure shell_figure(int plots);

// Titles a plot and its axes in the chart windows' sizes and draws its dashed grid at 0.6 opacity.
void style_axes(plot::Axes& axes, const QString& title, const QString& x_label, const QString& y_label);

// A grid drawn in the given style and opacity over the facility's default grey.
void show_grid(plot::Axes& axes, plot::LineStyle style, double alpha);

}  // namespace corvalen::chart_window
