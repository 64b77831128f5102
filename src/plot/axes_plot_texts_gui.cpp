/*
 * Item sizes are measured when the plot is built, and each layout pass turns them into boxes in
 * canvas pixels under the current scales. The chosen annotation anchors are stored by item index,
 * and sizing of the margins, painting and the reported boxes all read them back through one
 * lookup, so they agree on where a text is. Anchors hold for one canvas size and one pair of
 * scales, so placement has to run again after either changes.
 */
#include "plot/axes_plot_gui.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <optional>
#include <qwt_plot_canvas.h>
#include <qwt_plot_legenditem.h>
#include <qwt_scale_map.h>

#include "plot/annotation_placement.h"
#include "plot/primitive_item_gui.h"

// The texts, annotations and dimension arrows an axes draws over its plot: measured once,
// annotations placed clear of what the axes draw, and painted above the plot.
namespace corvalen::plot {

namespace {

QPointF to_pixels(const QwtScaleMap& xm, const QwtScaleMap& ym, QPointF data) {
  return {xm.transform(data.x()), ym.transform(data.y())};
}

// A NaN sample, or a value of zero or less on a log axis, has no finite pixel and must stay out of
// the geometry.
bool finite(QPointF p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }

// What the annotations of an axes keep clear of, in canvas pixels: the curves and their markers,
// the reference lines, the dimension arrows, the other texts and the legend.
PlotObstacles obstacles_of(const Axes& axes, const std::vector<QSizeF>& text_sizes,
                           const QwtScaleMap& xm, const QwtScaleMap& ym, const QRectF& box, double k,
                           const QwtPlotLegendItem* legend) {
  // Annotations are not collected here: place_annotation_texts makes each one an obstacle for the
  // others itself.
  PlotObstacles out;
  for (std::size_t index = 0; index < axes.items.size(); ++index) {
    const Item& item = axes.items[index];
    const QSizeF text_size = text_sizes[index];
    if (auto* l = std::get_if<Line>(&item)) {
      const std::size_t n = std::min(l->x.size(), l->y.size());
      const bool drawn = l->stroke.style != LineStyle::none && l->stroke.width > 0;
      const double mark = l->marker_size * k;
      std::optional<QPointF> previous;
      for (std::size_t i = 0; i < n; ++i) {
        const QPointF p = to_pixels(xm, ym, {l->x[i], l->y[i]});
        // A gap in the data breaks the chain: with samples 0, 1, NaN, 3, 4 the segments are 0-1
        // and 3-4, and nothing is blocked across the gap.
        if (!finite(p)) {
          previous.reset();
          continue;
        }
        if (drawn && previous) out.lines.emplace_back(*previous, p);
        // Independent of the stroke, so a curve of markers alone still blocks its points. The
        // square is centred on the sample: size 6 at 1.5 pixels per point gives 9 pixels, starting
        // 4.5 left of and above it.
        if (l->marker != Marker::none) out.marks.emplace_back(p - QPointF(mark, mark) / 2, QSizeF(mark, mark));
        previous = p;
      }
    } else if (auto* r = std::get_if<ReferenceLine>(&item)) {
      if (r->orientation == ReferenceLine::Orientation::horizontal) {
        const double y = ym.transform(r->value);
        out.lines.emplace_back(box.left(), y, box.right(), y);
      } else {
        const double x = xm.transform(r->value);
        out.lines.emplace_back(x, box.top(), x, box.bottom());
      }
    } else if (auto* t = std::get_if<Text>(&item)) {
      out.texts.push_back(aligned_rect(text_size, t->style, text_anchor(*t, xm, ym, box, k)));
    } else if (auto* d = std::get_if<DimensionArrow>(&item)) {
      const QPointF from = to_pixels(xm, ym, d->from), to = to_pixels(xm, ym, d->to);
      out.lines.emplace_back(from, to);
      out.texts.push_back(aligned_rect(text_size, d->text_style, (from + to) / 2));
    }
  }
  // The legend's rectangle follows its alignment, so place_legend has to run before
  // place_annotations, as both callers do.
  if (legend) out.texts.push_back(legend->geometry(box));
  // A text with no width or height covers nothing and must not push annotations away.
  out.texts.erase(std::remove_if(out.texts.begin(), out.texts.end(),
                                 [](const QRectF& r) { return r.isEmpty(); }),
                  out.texts.end());
  return out;
}

}  // namespace

// Runs in the constructor once axes_ and scale_ are set. Both vectors get one entry per item, so
// an item's index works in either; items without text keep an empty size.
void AxesPlot::measure_texts() {
  anchors_.assign(axes_.items.size(), std::nullopt);
  has_annotations_ = !axes_.all<Annotation>().empty();
  // Measured once: the layout places them again and again.
  const QString family = figure_font_family();
  text_sizes_.assign(axes_.items.size(), QSizeF());
  for (std::size_t i = 0; i < axes_.items.size(); ++i) {
    if (auto* t = std::get_if<Text>(&axes_.items[i]))
      text_sizes_[i] = measured_text(t->text, t->style, scale_, family);
    else if (auto* a = std::get_if<Annotation>(&axes_.items[i]))
      text_sizes_[i] = measured_text(a->text, a->style, scale_, family);
    else if (auto* d = std::get_if<DimensionArrow>(&axes_.items[i]))
      text_sizes_[i] = measured_text(d->text, d->text_style, scale_, family);
  }
}

void AxesPlot::place_annotations() {
  if (!has_annotations_) return;
  const QwtScaleMap xm = canvasMap(QwtPlot::xBottom);
  const QwtScaleMap ym = canvasMap(QwtPlot::yLeft);
  const QRectF box = canvas()->contentsRect();
  std::vector<AnnotationText> wanted;
  std::vector<std::size_t> index;
  for (std::size_t i = 0; i < axes_.items.size(); ++i) {
    // Cleared before the finite check, so an annotation skipped in this view does not keep a pixel
    // position from an earlier one.
    anchors_[i].reset();
    if (auto* a = std::get_if<Annotation>(&axes_.items[i])) {
      const QPointF anchor = to_pixels(xm, ym, a->text_at);
      const QPointF point = to_pixels(xm, ym, a->point);
      if (!finite(anchor) || !finite(point)) continue;
      wanted.push_back({aligned_rect(text_sizes_[i], a->style, anchor), point});
      // Skipped annotations leave holes, so index maps the j-th placed box back to its item.
      index.push_back(i);
    }
  }
  const PlotObstacles obstacles = obstacles_of(axes_, text_sizes_, xm, ym, box, scale_, legend_);
  const std::vector<QRectF> placed = place_annotation_texts(wanted, obstacles, box, 2.0 * scale_);
  for (std::size_t j = 0; j < placed.size(); ++j) {
    const Annotation& a = std::get<Annotation>(axes_.items[index[j]]);
    // Boxes are moved but never resized, so the shift of the top left corner is the anchor's shift
    // under any alignment. A box going from (100, 50) to (100, 30) raises its anchor by 20.
    anchors_[index[j]] = to_pixels(xm, ym, a.text_at) + (placed[j].topLeft() - wanted[j].wanted.topLeft());
  }
}

// Without a stored anchor, the text falls back to the position the figure gives it.
QPointF AxesPlot::text_anchor_of(std::size_t index, const Annotation& a) const {
  if (index < anchors_.size() && anchors_[index]) return *anchors_[index];
  return to_pixels(canvasMap(QwtPlot::xBottom), canvasMap(QwtPlot::yLeft), a.text_at);
}

std::vector<DrawnExtent> AxesPlot::overlay_extents() const {
  const QwtScaleMap xm = canvasMap(QwtPlot::xBottom);
  const QwtScaleMap ym = canvasMap(QwtPlot::yLeft);
  const QRectF box = canvas()->contentsRect();
  std::vector<DrawnExtent> out;
  for (std::size_t i = 0; i < axes_.items.size(); ++i) {
    const Item& item = axes_.items[i];
    if (!drawn_above_axes(item)) continue;
    const auto* a = std::get_if<Annotation>(&item);
    // Annotations are measured at their placed anchor, so grow_text_room makes room for where the
    // text really went.
    const std::vector<DrawnExtent> extents =
        a ? annotation_extents(*a, text_anchor_of(i, *a), to_pixels(xm, ym, a->point), scale_,
                               text_sizes_[i])
          : drawn_extents(item, xm, ym, box, scale_, text_sizes_[i]);
    out.insert(out.end(), extents.begin(), extents.end());
  }
  return out;
}

std::vector<QRectF> AxesPlot::annotation_boxes() const {
  std::vector<QRectF> boxes;
  for (std::size_t i = 0; i < axes_.items.size(); ++i)
    if (auto* a = std::get_if<Annotation>(&axes_.items[i]))
      boxes.push_back(aligned_rect(text_sizes_[i], a->style, text_anchor_of(i, *a)));
  return boxes;
}

void AxesPlot::draw_texts(QPainter* painter) const {
  painter->setRenderHint(QPainter::Antialiasing, true);
  const QWidget* c = canvas();
  // The overlay shares the plot's origin while the anchors and maps are in canvas pixels, so one
  // shift serves all items.
  painter->translate(c->geometry().topLeft());
  const QwtScaleMap xm = canvasMap(QwtPlot::xBottom);
  const QwtScaleMap ym = canvasMap(QwtPlot::yLeft);
  const QRectF box = c->contentsRect();
  const QString family = figure_font_family();
  const bool away = navigated();
  for (std::size_t i = 0; i < axes_.items.size(); ++i) {
    const Item& item = axes_.items[i];
    if (!drawn_above_axes(item)) continue;
    // A zoom or a pan shows only what lies in its view; a text placed on the box itself stays.
    const Text* text = std::get_if<Text>(&item);
    const bool cut = away && !(text && text->coords == Coords::axes);
    painter->save();
    // Set inside the save and restore pair, so the clip ends with this item and cannot cut a
    // following text that is placed on the box.
    if (cut) painter->setClipRect(box);
    if (auto* a = std::get_if<Annotation>(&item))
      draw_annotation(painter, *a, text_anchor_of(i, *a), to_pixels(xm, ym, a->point), scale_, family);
    else
      draw_item(painter, item, xm, ym, box, scale_, family);
    painter->restore();
  }
}

}  // namespace corvalen::plot
