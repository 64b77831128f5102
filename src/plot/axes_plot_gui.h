#pragma once

#include <QMargins>
#include <optional>
#include <qwt_plot.h>
#include <vector>

#include "plot/figure.h"
#include "plot/primitive_item_gui.h"

class QwtPlotLegendItem;

namespace corvalen::plot {

// One axes of a figure drawn by Qwt: its items, titles, ticks, grid and legend.
// Keeps the ranges it was asked to show and widens them for equal aspect at every resize.
// The box is always laid out for the home view: a zoom or a pan shows its ranges in the same box,
// and the texts, annotations and dimension arrows are then cut off at the box's edge.
class AxesPlot : public QwtPlot {
  Q_OBJECT
 public:
  AxesPlot(const Figure& figure, const Axes& axes, QWidget* parent = nullptr);

  const Axes& axes() const { return axes_; }
  // The view the figure opens on; set it before the first set_wanted.
  void set_home(const Ranges& home) { home_ = home; }
  // Whether the view on show is another than the home view (zoomed or panned).
  bool navigated() const;
  Ranges wanted() const { return wanted_; }
  void set_wanted(const Ranges& ranges);
  // The ranges actually on show (after equal aspect).
  Ranges shown() const;
  // The view that shows `on_show` on the scales (the inverse of what the plot adds around a view),
  // for reading back a view the panner moved the scales to.
  Ranges view_of(const Ranges& on_show) const;
  // The text box of each annotation as it is drawn now, in canvas pixels, in drawing order.
  std::vector<QRectF> annotation_boxes() const;
  // What the texts, annotations and dimension arrows cover as they are drawn now, canvas pixels.
  std::vector<DrawnExtent> overlay_extents() const;
  // Draws the texts, annotations and dimension arrows over the plot (the text overlay's painting).
  void draw_texts(QPainter* painter) const;
  // Room the left axis takes, so stacked axes can line their boxes up.
  int left_axis_extent() const;
  void set_left_axis_extent(int extent);
  // Room added around the axes box so that the texts drawn over it stay inside the plot;
  // stacked axes give one another the same room across (a floor under their own, taken at the
  // next set_wanted).
  QMargins text_room() const { return text_room_; }
  void set_text_floor(const QMargins& floor);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void build_items(const Figure& figure);
  void apply_ranges();
  Ranges lay_out_box(const Ranges& view);
  Ranges widened_for_hidden_axes(const Ranges& view) const;
  void show_in_home_box(const Ranges& view);
  void measure_texts();
  void place_annotations();
  QPointF text_anchor_of(std::size_t index, const Annotation& annotation) const;
  void set_scales(const Ranges& ranges);
  bool grow_text_room();
  void set_margins(const QMargins& margins);
  QMargins outer_margins();
  void place_legend();
  void fit_box_to(const Ranges& ranges);

  Axes axes_;
  double scale_ = 1.0;  // pixels per point
  Ranges wanted_{0, 1, 0, 1};
  Ranges home_{0, 1, 0, 1};
  // Where each annotation's text is anchored now, in canvas pixels (by item index).
  std::vector<std::optional<QPointF>> anchors_;
  std::vector<QSizeF> text_sizes_;  // of the texts drawn above the axes, by item index
  bool has_annotations_ = false;
  QwtPlotLegendItem* legend_ = nullptr;
  QWidget* overlay_ = nullptr;  // texts, annotations and dimension arrows
  bool applying_ = false;
  bool widen_hidden_ = false;
  QMargins base_margins_;
  QMargins extra_;  // added around the canvas so equal aspect keeps the limits
  QMargins text_room_;
  QMargins text_floor_;
  int fit_pad_ = 0;  // pixels kept between a text and the plot's edge
  int title_spacing_ = 0;
  bool titled_ = false;
  static constexpr int kTextFitPasses = 8;
};

}  // namespace corvalen::plot
