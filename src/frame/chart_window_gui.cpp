/*
 * Sets up a chart dialog with a toolbar bound to its canvas, and offers open() to build, draw and
 * show one in a single call.
 */
#include "frame/chart_window_gui.h"

#include <QVBoxLayout>

#include "frame/screen_fit_gui.h"
#include "plot/figure_canvas_gui.h"
#include "plot/navigation_toolbar_gui.h"

namespace corvalen {

ChartWindow::ChartWindow(QWidget* owner, Language language, const QString& title_fa,
                         const QString& title_en, QRect geometry, plot::Figure size)
    : QDialog(owner), language_(language), requested_(geometry), size_(std::move(size)) {
  setModal(false);
  setAttribute(Qt::WA_DeleteOnClose, true);
  setWindowTitle(language == Language::en ? title_en : title_fa);
  set_fitted_geometry(this, geometry);
  // Only the figure's other settings are kept, so blank_figure() hands out a copy without axes.
  size_.axes.clear();
  content_ = new QVBoxLayout(this);
  canvas_ = new plot::FigureCanvas(size_, this);
  toolbar_ = new plot::NavigationToolbar(canvas_, this);
  content_->addWidget(toolbar_);
  content_->addWidget(canvas_, 1);
}

plot::Figure ChartWindow::blank_figure() const { return size_; }

void ChartWindow::draw(plot::Figure figure) { canvas_->set_figure(std::move(figure)); }

ChartWindow* ChartWindow::open(QWidget* owner, Language language, const QString& title_fa, const QString& title_en,
                               QRect geometry, plot::Figure figure) {
  // The figure is passed by copy here because draw() still needs it whole, axes included, on the
  // next line.
  auto* window = new ChartWindow(owner, language, title_fa, title_en, geometry, figure);
  window->draw(std::move(figure));
  window->show();
  return window;
}

}  // namespace corvalen
