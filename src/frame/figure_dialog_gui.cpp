/*
 * Stacks a canvas over a row of controls in a modal dialog. redraw() passes an axes-free copy of
 * size_ through the subclass's describe() and on to the canvas; the constructor never calls
 * describe(), so the subclass's drawing needs a redraw().
 */
#include "frame/figure_dialog_gui.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "frame/screen_fit_gui.h"
#include "plot/figure_canvas_gui.h"

namespace corvalen {

FigureDialog::FigureDialog(QWidget* owner, Language language, const QString& title_fa,
                           const QString& title_en, plot::Figure size)
    : QDialog(owner), language_(language), size_(std::move(size)) {
  setModal(true);
  setWindowTitle(language == Language::en ? title_en : title_fa);
  auto* layout = new QVBoxLayout(this);
  size_.axes.clear();
  canvas_ = new plot::FigureCanvas(size_, this);
  layout->addWidget(canvas_, 1);
  controls_ = new QHBoxLayout();
  layout->addLayout(controls_);
}

void FigureDialog::showEvent(QShowEvent* event) {
  // Fitting happens at most once; a first showing in full screen also sets placed_, so later
  // showings skip it too.
  if (!placed_ && !isFullScreen()) set_fitted_geometry(this, geometry());
  placed_ = true;
  QDialog::showEvent(event);
}

void FigureDialog::redraw() {
  plot::Figure figure = size_;
  figure.axes.clear();
  describe(figure);
  canvas_->set_figure(std::move(figure));
}

}  // namespace corvalen
