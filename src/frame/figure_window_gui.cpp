/*
 * Builds top-level windows that each own a figure, with a toolbar above the canvas. show_figure()
 * hands figure_ to the canvas and takes the title and window size afterwards, so the figure is
 * filled in before that call.
 */
#include "frame/figure_window_gui.h"

#include <QVBoxLayout>

#include "frame/screen_fit_gui.h"
#include "plot/figure_canvas_gui.h"
#include "plot/navigation_toolbar_gui.h"

namespace corvalen {

namespace {
// Titled windows use up a number too: after one titled window, an untitled one is "Figure 2".
int next_figure_number = 1;
}

FigureWindow::FigureWindow(std::optional<QSizeF> size_inches)
    : QWidget(nullptr), number_(next_figure_number++) {
  // Closing deletes the window, so a pointer from open() is valid only until then.
  setAttribute(Qt::WA_DeleteOnClose, true);
  setWindowTitle(QStringLiteral("Figure %1").arg(number_));
  if (size_inches) {
    figure_.width_inches = size_inches->width();
    figure_.height_inches = size_inches->height();
  }
  figure_.add_axes();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  canvas_ = new plot::FigureCanvas(figure_, this);
  toolbar_ = new plot::NavigationToolbar(canvas_, this);
  layout->addWidget(toolbar_);
  layout->addWidget(canvas_, 1);
}

void FigureWindow::show_figure() {
  canvas_->set_figure(figure_);
  const QString title = plot::figure_title(figure_);
  setWindowTitle(title.isEmpty() ? QStringLiteral("Figure %1").arg(number_) : title);
  resize_fitted(this, canvas_->sizeHint() + QSize(0, toolbar_->sizeHint().height()));
  show();
  raise();
  activateWindow();
}

FigureWindow* FigureWindow::open(plot::Figure figure) {
  auto* window = new FigureWindow(QSizeF(figure.width_inches, figure.height_inches));
  // This replaces the constructor's empty axes as well, so axes() then relies on the passed figure
  // having one.
  window->figure_ = std::move(figure);
  window->show_figure();
  return window;
}

}  // namespace corvalen
