#pragma once

#include <QPointer>
#include <QToolBar>
#include <vector>

#include <qwt_plot_panner.h>
#include <qwt_plot_picker.h>

#include "plot/figure.h"

class QAction;

namespace corvalen::plot {

class FigureCanvas;

// The figure windows' navigation bar: Home, Back, Forward, Pan, Zoom and Save, in English.
// Every change of view (a zoom rectangle, a pan) is kept in a history that Back and Forward walk.
class NavigationToolbar : public QToolBar {
  Q_OBJECT
 public:
  explicit NavigationToolbar(FigureCanvas* canvas, QWidget* parent = nullptr);

  QAction* home_action() const { return home_; }
  QAction* back_action() const { return back_; }
  QAction* forward_action() const { return forward_; }
  QAction* pan_action() const { return pan_; }
  QAction* zoom_action() const { return zoom_; }
  QAction* save_action() const { return save_; }

  void home();
  void back();
  void forward();
  // Shows the rectangle (in data units) of one axes; stacked axes sharing x follow its x range.
  void zoom_to(int axes_index, const QRectF& data_rect);
  // Asks for a file through the dialog seam and writes the canvas at its current size.
  void save_figure();

 private:
  void rebuild_tools();
  void push_view();
  void update_actions();
  void set_mode(QAction* active);

  FigureCanvas* canvas_;
  QAction* home_;
  QAction* back_;
  QAction* forward_;
  QAction* pan_;
  QAction* zoom_;
  QAction* save_;
  // Children of the plots' canvases: they go with a redrawn figure's plots.
  std::vector<QPointer<QwtPlotPanner>> panners_;
  std::vector<QPointer<QwtPlotPicker>> pickers_;
  std::vector<std::vector<Ranges>> history_;
  std::size_t position_ = 0;
};

}  // namespace corvalen::plot
