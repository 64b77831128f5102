#pragma once

#include <qwt_plot_item.h>
#include <vector>

#include "plot/figure.h"

namespace corvalen::plot {

// Draws one non-curve item of an axes (reference line, band, patch, text, annotation,
// dimension arrow) in the canvas with the axes' maps.
class PrimitiveItem : public QwtPlotItem {
 public:
  PrimitiveItem(Item item, double points_to_pixels, QString font_family);

  void draw(QPainter* painter, const QwtScaleMap& x_map, const QwtScaleMap& y_map,
            const QRectF& canvas_rect) const override;
  QwtGraphic legendIcon(int index, const QSizeF& size) const override;
  int rtti() const override { return QwtPlotItem::Rtti_PlotUserItem + 1; }

  const Item& item() const { return item_; }

 private:
  Item item_;
  double scale_;
  QString family_;
};

// Shared drawing helpers of the renderer.
QPen pen_of(const Stroke& stroke, double points_to_pixels);
QColor with_alpha(QColor color, double alpha);
QFont font_of(const TextStyle& style, double points_to_pixels, const QString& family);
// Draws a text so that its (rotated) box is aligned on `anchor` as the style says.
void draw_aligned_text(QPainter* painter, const QString& text, const TextStyle& style,
                       QPointF anchor, double points_to_pixels, const QString& family);
// The box a text drawn by draw_aligned_text covers (its rotated box), in the painter's pixels.
QRectF aligned_text_rect(const QString& text, const TextStyle& style, QPointF anchor,
                         double points_to_pixels, const QString& family);
// The same in two steps, so a text measured once is placed anew cheaply: its size as the
// renderer lays it out (unrotated; empty for an empty text), and the box of that size aligned.
QSizeF measured_text(const QString& text, const TextStyle& style, double points_to_pixels,
                     const QString& family);
QRectF aligned_rect(QSizeF size, const TextStyle& style, QPointF anchor);
// A line from `from` to `to` with a head at `to` (and at `from` when both_heads), in pixels.
void draw_arrow(QPainter* painter, QPointF from, QPointF to, const ArrowStyle& arrow,
                double points_to_pixels, bool both_heads);

// Draws any item but a line in canvas pixels through the axes' maps.
void draw_item(QPainter* painter, const Item& item, const QwtScaleMap& x_map,
               const QwtScaleMap& y_map, const QRectF& canvas_rect, double points_to_pixels,
               const QString& family);
// Texts, annotations and dimension arrows are drawn above the axes, not cut off at their box.
bool drawn_above_axes(const Item& item);

// An annotation with its text aligned on `anchor` and its arrow running from the text's nearest
// corner or edge middle to `point`, both in canvas pixels.
void draw_annotation(QPainter* painter, const Annotation& annotation, QPointF anchor, QPointF point,
                     double points_to_pixels, const QString& family);

// Where a Text item is anchored in canvas pixels (data or axes coordinates, then its offset).
QPointF text_anchor(const Text& text, const QwtScaleMap& x_map, const QwtScaleMap& y_map,
                    const QRectF& canvas_rect, double points_to_pixels);

// What an item drawn above the axes covers in canvas pixels: each text's box and each arrow's
// shaft and heads, with the point each is placed by. Empty for the other items. `text_size` is
// the item's text as measured_text measures it.
struct DrawnExtent {
  QRectF rect;
  QPointF anchor;
};
std::vector<DrawnExtent> drawn_extents(const Item& item, const QwtScaleMap& x_map,
                                       const QwtScaleMap& y_map, const QRectF& canvas_rect,
                                       double points_to_pixels, QSizeF text_size);
// The same for an annotation drawn as draw_annotation draws it.
std::vector<DrawnExtent> annotation_extents(const Annotation& annotation, QPointF anchor,
                                            QPointF point, double points_to_pixels,
                                            QSizeF text_size);

// The font family every figure uses: it carries Latin, Greek and Persian glyphs.
QString figure_font_family();

}  // namespace corvalen::plot
