/*
 * Turns plot items held as a variant into QPainter calls, and works out the pixel boxes that the
 * text-bearing ones cover. Data positions go through the two Qwt scale maps, while sizes given in
 * points are multiplied by k. Drawing and measuring share the same font, alignment and
 * arrow-cutting steps, so a box computed beforehand matches what is later painted as long as
 * style, k and family are the same. The plot item class holds a variant, a scale and a font
 * family, and hands them to the free drawing function, which can also be called without it.
 */
#include "plot/primitive_item_gui.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <qwt_graphic.h>
#include <qwt_scale_map.h>
#include <qwt_text.h>

#include "plot/annotation_placement.h"

namespace corvalen::plot {

QString figure_font_family() { return QStringLiteral("DejaVu Sans"); }

QColor with_alpha(QColor color, double alpha) {
  if (!color.isValid()) return color;
  color.setAlphaF(std::clamp(color.alphaF() * alpha, 0.0, 1.0));
  return color;
}

// Qt measures dash patterns in pen widths, so the dashes grow with the line: at 2 px the dashed
// style paints 7.4 px and skips 3.2 px. Hiding a line needs LineStyle::none, because Qt paints a
// pen of width 0 as a one-pixel cosmetic line.
QPen pen_of(const Stroke& stroke, double k) {
  QPen pen(with_alpha(stroke.color, stroke.alpha));
  pen.setWidthF(stroke.width * k);
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::RoundJoin);
  switch (stroke.style) {
    case LineStyle::solid: pen.setStyle(Qt::SolidLine); break;
    case LineStyle::dashed: pen.setDashPattern({3.7, 1.6}); break;
    // The round cap adds half a width at both ends of a dash, so the 1.0 dash covers 2 widths and
    // leaves 0.65 of the 1.65 gap open.
    case LineStyle::dotted: pen.setDashPattern({1.0, 1.65}); pen.setCapStyle(Qt::RoundCap); break;
    case LineStyle::dash_dot: pen.setDashPattern({6.4, 1.6, 1.0, 1.6}); break;
    case LineStyle::none: pen.setStyle(Qt::NoPen); break;
  }
  return pen;
}

QFont font_of(const TextStyle& style, double k, const QString& family) {
  QFont font(family);
  // Qt rejects a pixel size of 0, so a small scale stops at 1: size 10 at k 0.04 rounds to 0 and
  // becomes 1.
  font.setPixelSize(std::max(1, qRound(style.size * k)));
  font.setBold(style.bold);
  return font;
}

// Aligns the upright box around the rotated text, not the text's own edges. A 100 by 20 text
// turned by 90 degrees has a box 20 wide and 100 high, so with HAlign::left its centre lies 10 px
// right of the anchor. Pixel y grows downwards, which is why VAlign::top adds to y and makes the
// anchor the top edge.
QRectF aligned_rect(QSizeF size, const TextStyle& style, QPointF anchor) {
  const double a = qDegreesToRadians(style.rotation);
  const double bw = std::fabs(size.width() * std::cos(a)) + std::fabs(size.height() * std::sin(a));
  const double bh = std::fabs(size.width() * std::sin(a)) + std::fabs(size.height() * std::cos(a));
  QPointF centre = anchor;
  switch (style.halign) {
    case HAlign::left: centre.rx() += bw / 2; break;
    case HAlign::center: break;
    case HAlign::right: centre.rx() -= bw / 2; break;
  }
  switch (style.valign) {
    case VAlign::top: centre.ry() += bh / 2; break;
    case VAlign::center: break;
    case VAlign::bottom: centre.ry() -= bh / 2; break;
  }
  return QRectF(centre.x() - bw / 2, centre.y() - bh / 2, bw, bh);
}

namespace {

// Measuring and drawing both build their text here. A format or font set in just one of them would
// make the computed box differ from the painted text.
QwtText renderer_text(const QString& text, const TextStyle& style, const QFont& font) {
  QwtText t(rich_text(text, style.format), QwtText::RichText);
  t.setFont(font);
  t.setColor(style.color);
  t.setRenderFlags(Qt::AlignCenter);
  return t;
}

}  // namespace

QSizeF measured_text(const QString& text, const TextStyle& style, double k, const QString& family) {
  // A default QSizeF has sides of -1, so callers have to test isEmpty() before they use the size.
  if (text.isEmpty()) return {};
  const QFont font = font_of(style, k, family);
  return renderer_text(text, style, font).textSize(font);
}

QRectF aligned_text_rect(const QString& text, const TextStyle& style, QPointF anchor, double k,
                         const QString& family) {
  // This check can't be left to aligned_rect, which takes absolute values: the -1 by -1 size of an
  // empty text would come out as a 1 by 1 box at rotation 0.
  if (text.isEmpty()) return {};
  return aligned_rect(measured_text(text, style, k, family), style, anchor);
}

void draw_aligned_text(QPainter* painter, const QString& text, const TextStyle& style,
                       QPointF anchor, double k, const QString& family) {
  if (text.isEmpty()) return;
  const QFont font = font_of(style, k, family);
  const QwtText t = renderer_text(text, style, font);
  const QSizeF size = t.textSize(font);
  const QPointF centre = aligned_rect(size, style, anchor).center();
  painter->save();
  painter->translate(centre);
  // QPainter turns clockwise for positive angles, so the minus sign makes a positive style
  // rotation counterclockwise. The text is then laid in its unrotated size about the origin, and
  // the turned result fills the box from aligned_rect.
  painter->rotate(-style.rotation);
  t.draw(painter, QRectF(-size.width() / 2, -size.height() / 2, size.width(), size.height()));
  painter->restore();
}

void draw_arrow(QPainter* painter, QPointF from, QPointF to, const ArrowStyle& arrow, double k,
                bool both_heads) {
  const QLineF line(from, to);
  // A segment without length has no direction to point a head in.
  if (line.length() <= 0) return;
  painter->save();
  QPen pen(arrow.color);
  pen.setWidthF(arrow.width * k);
  painter->setPen(pen);
  const double head = arrow.head_length * k;
  const double head_half_width = head * 0.4;
  auto head_at = [&](QPointF tip, QPointF tail) {
    QLineF back(tip, tail);
    // A short arrow gets a shorter head: with 4 px between tip and tail a 10 px head is cut to 4
    // px. Its half width stays at 0.4 of the full head length.
    back.setLength(std::min(head, back.length()));
    const QPointF base = back.p2();
    QLineF normal = back.normalVector();
    normal.setLength(head_half_width);
    const QPointF side = normal.p2() - normal.p1();
    QPolygonF tri;
    tri << tip << base + side << base - side;
    painter->setBrush(arrow.filled_head ? QBrush(arrow.color) : QBrush(Qt::NoBrush));
    painter->drawPolygon(tri);
    // The shaft ends at the head's base, not at the tip, so that it doesn't run through an
    // unfilled head or blunt the point with its own width.
    return base;
  };
  QPointF start = from, end = to;
  end = head_at(to, from);
  if (both_heads) start = head_at(from, to);
  painter->drawLine(start, end);
  painter->restore();
}

PrimitiveItem::PrimitiveItem(Item item, double k, QString family)
    : item_(std::move(item)), scale_(k), family_(std::move(family)) {
  // Keeps the item out of Qwt's autoscaling, so it doesn't affect the axis ranges.
  setItemAttribute(QwtPlotItem::AutoScale, false);
  setRenderHint(QwtPlotItem::RenderAntialiased, true);
}

namespace {

// An invalid colour means that the edge or fill is absent. Pen and brush are both set in either
// case, since the painter would otherwise go on using those of earlier drawing. The one alpha
// applies to edge and fill alike.
void set_patch(QPainter* p, const PatchStyle& s, double k) {
  if (s.edge.isValid() && s.edge_style != LineStyle::none) {
    p->setPen(pen_of(Stroke{s.edge, s.edge_width, s.edge_style, s.alpha}, k));
  } else {
    p->setPen(Qt::NoPen);
  }
  p->setBrush(s.fill.isValid() ? QBrush(with_alpha(s.fill, s.alpha)) : QBrush(Qt::NoBrush));
}

}  // namespace

// These are the three kinds for which drawn_extents can report boxes, so a new kind added here
// needs a branch there too.
bool drawn_above_axes(const Item& item) {
  return std::holds_alternative<Text>(item) || std::holds_alternative<Annotation>(item) ||
         std::holds_alternative<DimensionArrow>(item);
}

void PrimitiveItem::draw(QPainter* p, const QwtScaleMap& xm, const QwtScaleMap& ym,
                         const QRectF& canvas) const {
  draw_item(p, item_, xm, ym, canvas, scale_, family_);
}

// Outside data coordinates the position is a fraction of the canvas counted up from its bottom:
// with the bottom at 400 and a height of 400, y 0.25 gives pixel 300. The offset also counts
// upwards and is scaled by k, so an offset y of 4 at k 2 moves the anchor 8 px up.
QPointF text_anchor(const Text& t, const QwtScaleMap& xm, const QwtScaleMap& ym,
                    const QRectF& canvas, double k) {
  const QPointF at = t.coords == Coords::data
                         ? QPointF(xm.transform(t.at.x()), ym.transform(t.at.y()))
                         : QPointF(canvas.left() + t.at.x() * canvas.width(),
                                   canvas.bottom() - t.at.y() * canvas.height());
  return at + QPointF(t.offset.x() * k, -t.offset.y() * k);
}

namespace {

// A shaft with its heads: the head's half width and the pen about the segment.
DrawnExtent arrow_extent(QPointF from, QPointF to, const ArrowStyle& arrow, double k) {
  // The factor 0.4 has to stay equal to the one in draw_arrow. With head length 10, width 1 and k
  // 2 the margin is 8 + 2 = 10 px on each side, which also gives a level or upright arrow, whose
  // bare rectangle has no area, a box of its own.
  const double h = arrow.head_length * k * 0.4 + arrow.width * k;
  return {QRectF(from, to).normalized().adjusted(-h, -h, h, h), (from + to) / 2};
}

// The arrow of an annotation whose text covers `text_box`: from the text's nearest corner or
// edge middle to the point, cut by the arrow's shrink at both ends.
std::pair<QPointF, QPointF> annotation_arrow(const QRectF& text_box, QPointF anchor, QPointF point,
                                             double shrink) {
  // Without text there is no box to leave from, so the arrow starts at the anchor itself.
  const QPointF start = text_box.isEmpty() ? anchor : arrow_start(text_box, point);
  return shortened_segment(start, point, shrink);
}

}  // namespace

// The arrow's extent comes first and the text's second, the latter only if there is text. The size
// must have been measured with the annotation's own style and the same k, or the arrow will start
// elsewhere than in draw_annotation.
std::vector<DrawnExtent> annotation_extents(const Annotation& a, QPointF anchor, QPointF point,
                                            double k, QSizeF text_size) {
  const QRectF box = text_size.isEmpty() ? QRectF() : aligned_rect(text_size, a.style, anchor);
  const auto [from, to] = annotation_arrow(box, anchor, point, a.arrow.shrink);
  std::vector<DrawnExtent> out{arrow_extent(from, to, a.arrow, k)};
  if (!box.isEmpty()) out.push_back({box, anchor});
  return out;
}

void draw_annotation(QPainter* p, const Annotation& a, QPointF anchor, QPointF point, double k,
                     const QString& family) {
  const QRectF box = aligned_text_rect(a.text, a.style, anchor, k, family);
  const auto [from, to] = annotation_arrow(box, anchor, point, a.arrow.shrink);
  draw_arrow(p, from, to, a.arrow, k, false);
  // Painted after the arrow, so the text lies on top where the two meet.
  draw_aligned_text(p, a.text, a.style, anchor, k, family);
}

std::vector<DrawnExtent> drawn_extents(const Item& item, const QwtScaleMap& xm,
                                       const QwtScaleMap& ym, const QRectF& canvas, double k,
                                       QSizeF text_size) {
  auto px = [&](QPointF d) { return QPointF(xm.transform(d.x()), ym.transform(d.y())); };
  std::vector<DrawnExtent> out;
  auto add_text = [&](const TextStyle& style, QPointF anchor) {
    // An empty size must be dropped here, because aligned_rect would turn sides of -1 into a small
    // real box.
    if (!text_size.isEmpty()) out.push_back({aligned_rect(text_size, style, anchor), anchor});
  };
  // A shaft with its heads: the head's half width and the pen about the segment.
  auto add_arrow = [&](QPointF from, QPointF to, const ArrowStyle& arrow) {
    out.push_back(arrow_extent(from, to, arrow, k));
  };
  if (auto* t = std::get_if<Text>(&item)) {
    add_text(t->style, text_anchor(*t, xm, ym, canvas, k));
  } else if (auto* a = std::get_if<Annotation>(&item)) {
    return annotation_extents(*a, px(a->text_at), px(a->point), k, text_size);
  } else if (auto* d = std::get_if<DimensionArrow>(&item)) {
    const auto [from, to] = shortened_segment(px(d->from), px(d->to), d->arrow.shrink);
    add_arrow(from, to, d->arrow);
    // The text is centred on the unshortened segment, the same point that draw_item uses.
    add_text(d->text_style, (px(d->from) + px(d->to)) / 2);
  }
  return out;
}

void draw_item(QPainter* p, const Item& item_, const QwtScaleMap& xm, const QwtScaleMap& ym,
               const QRectF& canvas, double k, const QString& family_) {
  auto px = [&](QPointF d) { return QPointF(xm.transform(d.x()), ym.transform(d.y())); };
  p->save();
  p->setRenderHint(QPainter::Antialiasing, true);
  if (auto* r = std::get_if<ReferenceLine>(&item_)) {
    p->setPen(pen_of(r->stroke, k));
    if (r->orientation == ReferenceLine::Orientation::horizontal) {
      const double y = ym.transform(r->value);
      p->drawLine(QPointF(canvas.left(), y), QPointF(canvas.right(), y));
    } else {
      const double x = xm.transform(r->value);
      p->drawLine(QPointF(x, canvas.top()), QPointF(x, canvas.bottom()));
    }
  } else if (auto* b = std::get_if<Band>(&item_)) {
    // Lists of unequal length are cut to the shortest, which keeps the indexing below in range.
    const std::size_t n = std::min({b->x.size(), b->y1.size(), b->y2.size()});
    p->setPen(Qt::NoPen);
    p->setBrush(with_alpha(b->fill, b->alpha));
    std::size_t i = 0;
    // Paints one polygon for each unbroken run of points that hold, so gaps in the mask stay open:
    // a mask of 1, 1, 0, 1 gives a polygon over points 0 and 1 and another over point 3, which has
    // no width. An empty mask admits all points, while a mask that is too short excludes those
    // past its end.
    while (i < n) {
      auto holds = [&](std::size_t j) { return b->where.empty() || (j < b->where.size() && b->where[j]); };
      if (!holds(i)) { ++i; continue; }
      std::size_t j = i;
      while (j < n && holds(j)) ++j;
      QPolygonF poly;
      for (std::size_t m = i; m < j; ++m) poly << px({b->x[m], b->y1[m]});
      // Goes back along y2 to close the outline. The test comes before the decrement, so the
      // unsigned index visits j-1 down to i and the loop also ends properly when i is 0.
      for (std::size_t m = j; m-- > i;) poly << px({b->x[m], b->y2[m]});
      p->drawPolygon(poly);
      i = j;
    }
  } else if (auto* rc = std::get_if<Rectangle>(&item_)) {
    set_patch(p, rc->style, k);
    // A y axis that grows upwards maps the larger value to the smaller pixel, which would give the
    // rectangle a negative height without normalized().
    p->drawRect(QRectF(px({rc->x, rc->y}), px({rc->x + rc->width, rc->y + rc->height})).normalized());
  } else if (auto* c = std::get_if<Circle>(&item_)) {
    set_patch(p, c->style, k);
    const QPointF centre = px({c->cx, c->cy});
    // The radius is mapped along each axis separately, so a circle appears as an ellipse when the
    // axes have different scales. The absolute value covers axes that run against the pixel
    // direction.
    const double rx = std::fabs(xm.transform(c->cx + c->radius) - centre.x());
    const double ry = std::fabs(ym.transform(c->cy + c->radius) - centre.y());
    p->drawEllipse(centre, rx, ry);
  } else if (auto* pg = std::get_if<Polygon>(&item_)) {
    set_patch(p, pg->style, k);
    QPolygonF poly;
    for (const QPointF& pt : pg->points) poly << px(pt);
    p->drawPolygon(poly);
  } else if (auto* t = std::get_if<Text>(&item_)) {
    draw_aligned_text(p, t->text, t->style, text_anchor(*t, xm, ym, canvas, k), k, family_);
  } else if (auto* a = std::get_if<Annotation>(&item_)) {
    draw_annotation(p, *a, px(a->text_at), px(a->point), k, family_);
  } else if (auto* d = std::get_if<DimensionArrow>(&item_)) {
    const auto [from, to] = shortened_segment(px(d->from), px(d->to), d->arrow.shrink);
    draw_arrow(p, from, to, d->arrow, k, true);
    draw_aligned_text(p, d->text, d->text_style, (px(d->from) + px(d->to)) / 2, k, family_);
  }
  p->restore();
}

QwtGraphic PrimitiveItem::legendIcon(int, const QSizeF& size) const {
  QwtGraphic icon;
  icon.setDefaultSize(size);
  // Keeps pen widths as they are when the graphic is drawn at another size.
  icon.setRenderHint(QwtGraphic::RenderPensUnscaled, true);
  QPainter p(&icon);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF box(QPointF(0, 0), size);
  if (auto* r = std::get_if<ReferenceLine>(&item_)) {
    p.setPen(pen_of(r->stroke, scale_));
    p.drawLine(QPointF(0, box.center().y()), QPointF(box.right(), box.center().y()));
  } else {
    // Kinds that match none of the branches below are shown with the default patch style.
    PatchStyle style;
    // The invalid edge colour makes set_patch choose no pen, as a band has no outline on the
    // canvas either.
    if (auto* b = std::get_if<Band>(&item_)) style = PatchStyle{b->fill, QColor(), 0, LineStyle::none, b->alpha};
    else if (auto* rc = std::get_if<Rectangle>(&item_)) style = rc->style;
    else if (auto* c = std::get_if<Circle>(&item_)) style = c->style;
    else if (auto* pg = std::get_if<Polygon>(&item_)) style = pg->style;
    set_patch(&p, style, scale_);
    // The inset leaves room for the outer half of the edge line, which would otherwise fall
    // outside the icon.
    p.drawRect(box.adjusted(1, 1, -1, -1));
  }
  return icon;
}

}  // namespace corvalen::plot
