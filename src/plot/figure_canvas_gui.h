#pragma once

#include <QImage>
#include <QWidget>
#include <vector>

#include "base/outcome.h"
#include "plot/figure.h"

class QwtPlot;
class QVBoxLayout;

namespace corvalen::plot {

class AxesPlot;

// The canvas of a figure: one Qwt plot per axes, stacked, drawn from the Figure description.
// Its preferred size is the figure's size in pixels; the plot itself is never mirrored, whatever
// the layout direction around it.
class FigureCanvas : public QWidget {
  Q_OBJECT
 public:
  explicit FigureCanvas(QWidget* parent = nullptr);
  explicit FigureCanvas(Figure figure, QWidget* parent = nullptr);
  ~FigureCanvas() override;

  const Figure& figure() const { return figure_; }
  // Edit the description, then draw().
  Figure& figure() { return figure_; }
  void set_figure(Figure figure);  // and draws it
  // Rebuilds every plot from the description; navigation goes back to the home view.
  void draw();

  int plot_count() const { return static_cast<int>(plots_.size()); }
  QwtPlot* plot(int index) const;

  // The ranges on show per axes (before equal aspect widens them), for navigation.
  std::vector<Ranges> view() const;
  void set_view(const std::vector<Ranges>& view);
  std::vector<Ranges> home_view() const { return home_; }
  // The views the scales show now, as views: the panner moves the scales itself.
  std::vector<Ranges> view_on_scales() const;
  // Whether every axes shows its home view (nothing zoomed or panned).
  bool at_home() const;

  // The canvas as it is now, at its current size.
  QImage to_image();
  // Writes the canvas at its current size to a PNG or JPEG file chosen by extension.
  Outcome<QString> save(const QString& path);

  QSize sizeHint() const override;

 signals:
  void drawn();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void line_up();
  Figure figure_;
  QVBoxLayout* layout_ = nullptr;
  std::vector<AxesPlot*> plots_;
  std::vector<Ranges> home_;
};

// A figure rendered off screen at its own pixel size (or `size` when given).
QImage render_figure(const Figure& figure, QSize size = {});

}  // namespace corvalen::plot
