/*
 * Shows a figure as a column of plot widgets, one per axes, and renders that column to an image.
 * Drawing discards the old plots, builds new ones from the stored figure, gives each its home
 * ranges and then applies them as the view. Each change of view or size ends in the same alignment
 * step, which evens out the side margins of stacked plots. Image output goes through the live
 * widgets, so their layout must be settled first.
 */
#include "plot/figure_canvas_gui.h"

#include <QApplication>
#include <QPainter>
#include <QVBoxLayout>

#include "plot/axes_plot_gui.h"
#include "plot/image_file.h"
#include "plot/layout_rules.h"

namespace corvalen::plot {

FigureCanvas::FigureCanvas(QWidget* parent) : FigureCanvas(Figure{}, parent) {}

FigureCanvas::FigureCanvas(Figure figure, QWidget* parent)
    : QWidget(parent), figure_(std::move(figure)) {
  // The plot is a drawing: it is never mirrored under a right-to-left layout.
  setLayoutDirection(Qt::LeftToRight);
  // Needed for the window colour that draw() puts in the palette to be painted.
  setAutoFillBackground(true);
  layout_ = new QVBoxLayout(this);
  layout_->setContentsMargins(0, 0, 0, 0);
  layout_->setSpacing(0);
  draw();
}

FigureCanvas::~FigureCanvas() = default;

void FigureCanvas::set_figure(Figure figure) {
  figure_ = std::move(figure);
  draw();
}

// Pointers obtained earlier from plot() are dangling after this call.
void FigureCanvas::draw() {
  for (AxesPlot* p : plots_) {
    layout_->removeWidget(p);
    delete p;
  }
  plots_.clear();
  QPalette pal = palette();
  pal.setColor(QPalette::Window, figure_.background);
  setPalette(pal);
  // Computed before the loop, which indexes it in step with the axes.
  home_ = figure_limits(figure_);
  for (std::size_t i = 0; i < figure_.axes.size(); ++i) {
    auto* p = new AxesPlot(figure_, figure_.axes[i], this);
    p->set_home(home_[i]);
    layout_->addWidget(p, 1);
    plots_.push_back(p);
  }
  set_view(home_);
  emit drawn();
}

QwtPlot* FigureCanvas::plot(int index) const {
  if (index < 0 || index >= plot_count()) return nullptr;
  return plots_[static_cast<std::size_t>(index)];
}

std::vector<Ranges> FigureCanvas::view() const {
  std::vector<Ranges> out;
  for (const AxesPlot* p : plots_) out.push_back(p->wanted());
  return out;
}

std::vector<Ranges> FigureCanvas::view_on_scales() const {
  std::vector<Ranges> out;
  for (const AxesPlot* p : plots_) {
    const QwtInterval x = p->axisInterval(QwtPlot::xBottom);
    const QwtInterval y = p->axisInterval(QwtPlot::yLeft);
    out.push_back(p->view_of({x.minValue(), x.maxValue(), y.minValue(), y.maxValue()}));
  }
  return out;
}

bool FigureCanvas::at_home() const {
  for (const AxesPlot* p : plots_)
    if (p->navigated()) return false;
  return true;
}

void FigureCanvas::set_view(const std::vector<Ranges>& view) {
  // Floors are cleared on all plots first, so room claimed under the previous view does not carry
  // over into the new one.
  for (AxesPlot* p : plots_) p->set_text_floor({});
  for (std::size_t i = 0; i < plots_.size() && i < view.size(); ++i) plots_[i]->set_wanted(view[i]);
  line_up();
}

void FigureCanvas::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (plots_.size() < 2) return;
  // The room the texts took across belongs to the old size.
  for (AxesPlot* p : plots_) {
    p->set_text_floor({});
    // Applies the same ranges again with the floor gone, before line_up() compares the text rooms.
    p->set_wanted(p->wanted());
  }
  line_up();
}

void FigureCanvas::line_up() {
  // Stacked axes line their boxes up under one another. The room for the left axis is measured on
  // the home view only: a zoom or a pan keeps the boxes the home view lined up.
  if (plots_.size() < 2) return;
  if (at_home()) {
    int extent = 0;
    for (AxesPlot* p : plots_) {
      // The forced extent is dropped before measuring; otherwise an earlier, wider value could
      // never shrink. Extents of 40 and 55 then give both plots 55.
      p->set_left_axis_extent(0);
      extent = std::max(extent, p->left_axis_extent());
    }
    for (AxesPlot* p : plots_) {
      p->set_left_axis_extent(extent);
      p->updateAxes();
      p->replot();
    }
  }
  // And keep them lined up when a text of one of them needs room across.
  for (int round = 0; round < 3; ++round) {
    // Takes the widest room on each side and imposes it on all plots. Applying a floor may change
    // the rooms again, so the result is rechecked, with three rounds as the limit.
    int left = 0, right = 0;
    for (const AxesPlot* p : plots_) {
      left = std::max(left, p->text_room().left());
      right = std::max(right, p->text_room().right());
    }
    bool lined_up = true;
    for (const AxesPlot* p : plots_)
      lined_up = lined_up && p->text_room().left() == left && p->text_room().right() == right;
    if (lined_up) break;
    for (AxesPlot* p : plots_) {
      p->set_text_floor(QMargins(left, 0, right, 0));
      p->set_wanted(p->wanted());
    }
  }
}

QImage FigureCanvas::to_image() {
  // Applies pending geometry now, so the plots are redrawn at their final size.
  if (layout()) layout()->activate();
  for (AxesPlot* p : plots_) p->replot();
  QImage image(size(), QImage::Format_ARGB32_Premultiplied);
  // A new QImage has undefined contents, so it is filled before anything is rendered onto it.
  image.fill(figure_.background);
  render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
  return image;
}

Outcome<QString> FigureCanvas::save(const QString& path) { return write_image(to_image(), path); }

QSize FigureCanvas::sizeHint() const { return QSize(figure_.pixel_width(), figure_.pixel_height()); }

// Works on its own copy of the figure and needs a running QApplication; an invalid size means the
// figure's own pixel size.
QImage render_figure(const Figure& figure, QSize size) {
  FigureCanvas canvas(figure);
  // Must be set before show(), which then lays the widget out without a window appearing.
  canvas.setAttribute(Qt::WA_DontShowOnScreen, true);
  canvas.resize(size.isValid() ? size : canvas.sizeHint());
  canvas.show();
  QApplication::sendPostedEvents();
  canvas.layout()->activate();
  // Activating the layout can queue further events, so they are delivered too before the image is
  // taken.
  QApplication::sendPostedEvents();
  return canvas.to_image();
}

}  // namespace corvalen::plot
