/*
 * Creates the stacked figure first and then styles its plots one at a time, with the grid settings
 * split out so that a plot can take another line style or opacity.
 */
#include "Pre-StressConcrete/chart_window_figure.h"

namespace corvalen::chart_window {

plot::Figure shell_figure(int plots) {
  plot::Figure figure(10.0, 10.0, 100.0);
  figure.tight_layout = true;
  figure.tight_pad = 4.0;
  // The page size is fixed, so more plots make each one shorter.
  figure.subplots(plots);
  return figure;
}

void style_axes(plot::Axes& axes, const QString& title, const QString& x_label, const QString& y_label) {
  axes.set_title(title, 14.0, true);
  axes.title_pad = 15.0;
  axes.x.label = x_label;
  axes.y.label = y_label;
  axes.x.label_style.size = 12.0;
  axes.y.label_style.size = 12.0;
  show_grid(axes, plot::LineStyle::dashed, 0.6);
}

void show_grid(plot::Axes& axes, plot::LineStyle style, double alpha) {
  axes.grid.shown = true;
  axes.grid.stroke.style = style;
  axes.grid.stroke.alpha = alpha;
}

}  // namespace corvalen::chart_window
