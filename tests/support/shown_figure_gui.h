#pragma once

#include <QApplication>
#include <QString>
#include <QWidget>
#include <memory>

#include "plot/axes_plot_gui.h"
#include "plot/figure_canvas_gui.h"
#include "plot/navigation_toolbar_gui.h"

// Figures as the windows show them, for tests and benchmarks of the plotting layer.
namespace corvalen::testing {

// A figure canvas with its navigation bar (kept hidden, so the canvas has the whole window) in a
// plain window of `size` laid out in `direction`, shown off screen.
struct ShownFigure {
  QWidget window;
  plot::FigureCanvas* canvas = nullptr;
  plot::NavigationToolbar* toolbar = nullptr;
  plot::AxesPlot* plot(int index = 0) const {
    return qobject_cast<plot::AxesPlot*>(canvas->plot(index));
  }
};

inline std::unique_ptr<ShownFigure> show_figure(const plot::Figure& figure, QSize size = {640, 480},
                                                Qt::LayoutDirection direction = Qt::LeftToRight) {
  auto s = std::make_unique<ShownFigure>();
  s->window.setAttribute(Qt::WA_DontShowOnScreen, true);
  s->window.setLayoutDirection(direction);
  s->canvas = new plot::FigureCanvas(figure, &s->window);
  s->toolbar = new plot::NavigationToolbar(s->canvas, &s->window);
  s->toolbar->hide();
  s->window.resize(size);
  s->canvas->resize(size);
  s->window.show();
  QApplication::processEvents();
  return s;
}

// The design diagrams' shape: two falling branches of a shear envelope over 6 m, a dashed line
// at mid-span, and six annotations a little right of and above or below their points (by `rise`
// in the axes' units), as the design plots put them.
inline plot::Figure design_diagram(double top, double middle, double rise) {
  using namespace plot;
  Figure fig;
  Axes& a = fig.add_axes();
  const Stroke blue{QColor(0, 0, 255), 1.5, LineStyle::solid, 1.0};
  const double d = 0.45, at_d = top - (top - middle) * d / 3.0;
  a.plot({0, d, 3}, {top, at_d, middle}, blue);
  a.plot({3, 6 - d, 6}, {-middle, -at_d, -top}, blue);
  a.axvline(3, Stroke{QColor(0, 0, 255), 1.5, LineStyle::dashed, 1.0});
  const QString v = QStringLiteral("%1 = %2 kN");
  a.annotate(v.arg("Vu").arg(top, 0, 'f', 2), {0, top}, {0.1, top + rise});
  a.annotate(v.arg("Vu_d").arg(at_d, 0, 'f', 2), {d, at_d}, {d + 0.1, at_d + rise});
  a.annotate(v.arg("Vu_middle").arg(middle, 0, 'f', 2), {3, middle}, {3.1, middle + rise});
  a.annotate(v.arg("Vu_middle").arg(-middle, 0, 'f', 2), {3, -middle}, {3.1, -middle - rise});
  a.annotate(v.arg("Vu_d").arg(-at_d, 0, 'f', 2), {6 - d, -at_d}, {6.1 - d, -at_d - rise});
  a.annotate(v.arg("Vu").arg(-top, 0, 'f', 2), {6, -top}, {5.9, -top - rise});
  a.x.label = "Length (m)";
  a.y.label = "Shear Force (kN)";
  a.set_title("Shear Diagram");
  a.grid.shown = true;
  return fig;
}

}  // namespace corvalen::testing
