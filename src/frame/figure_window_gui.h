#pragma once

#include <QWidget>
#include <optional>

#include "plot/figure.h"

namespace corvalen {

namespace plot {
class FigureCanvas;
class NavigationToolbar;
}  // namespace plot

// A stand-alone figure window: no owner, so it outlives the calculator that opened it and keeps
// the program running while it is open; the facility's canvas with its navigation bar, titled
// by its figure's title (a running "Figure N" when the figure has none), nothing of the
// program's own. Each plot press makes a new one.
class FigureWindow : public QWidget {
  Q_OBJECT
 public:
  // A figure of the given size in inches, or the facility's default, with one empty axes.
  explicit FigureWindow(std::optional<QSizeF> size_inches = std::nullopt);

  plot::Figure& figure() { return figure_; }
  plot::Axes& axes() { return figure_.axes.front(); }
  plot::FigureCanvas* canvas() const { return canvas_; }
  plot::NavigationToolbar* toolbar() const { return toolbar_; }

  // Draws the figure as described, shows the window and brings it to the front; returns at once.
  void show_figure();

  // Opens a new window on a described figure (its size included) and shows it.
  static FigureWindow* open(plot::Figure figure);

 private:
  int number_;
  plot::Figure figure_;
  plot::FigureCanvas* canvas_;
  plot::NavigationToolbar* toolbar_;
};

}  // namespace corvalen
