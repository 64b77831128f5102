#pragma once

#include <QDialog>
#include <QRect>

#include "base/language.h"
#include "plot/figure.h"

class QVBoxLayout;

namespace corvalen {

namespace plot {
class FigureCanvas;
class NavigationToolbar;
}  // namespace plot

// A non-modal chart dialog owned by its calculator: the navigation bar (with its own save action)
// above the figure canvas. A member is built with the values to draw, describes its figure once
// and calls draw(); it never redraws after a later calculation. It sets no layout direction of
// its own: under a right-to-left application its bar runs right to left; the figure never does.
// It takes the geometry asked for, fitted to a smaller screen, and is deleted when closed.
//
// A view of a calculator opens one per press, from the kept values and in the view's language:
//   void open_charts(const Curves& c, const ViewContext& v) {
//     ChartWindow::open(v.owner, v.language, chart_window_title(Language::fa),
//                       chart_window_title(Language::en), QRect(100, 100, 1000, 900), chart(c, v.language));
//   }
// A member with controls of its own derives from it, adds its rows to content() above the bar
// and draws again when they change.
class ChartWindow : public QDialog {
  Q_OBJECT
 public:
  ChartWindow(QWidget* owner, Language language, const QString& title_fa, const QString& title_en,
              QRect geometry, plot::Figure size);

  Language language() const { return language_; }
  // The geometry the window asked for (it may have been fitted to a smaller screen).
  QRect requested_geometry() const { return requested_; }
  plot::FigureCanvas* canvas() const { return canvas_; }
  plot::NavigationToolbar* toolbar() const { return toolbar_; }
  // The window's vertical layout (bar, then canvas), for members with rows of their own.
  QVBoxLayout* content() const { return content_; }
  // An empty figure of the window's size, to describe.
  plot::Figure blank_figure() const;
  void draw(plot::Figure figure);

  // A new chart window drawn once from `figure` (its size included) and shown without blocking.
  static ChartWindow* open(QWidget* owner, Language language, const QString& title_fa, const QString& title_en,
                           QRect geometry, plot::Figure figure);

 private:
  Language language_;
  QRect requested_;
  plot::Figure size_;
  QVBoxLayout* content_;
  plot::FigureCanvas* canvas_;
  plot::NavigationToolbar* toolbar_;
};

}  // namespace corvalen
