#include "plot/axes_plot_gui.h"

#include <QEvent>
#include <QPainter>
#include <QFontMetrics>
#include <cmath>
#include <qwt_legend_data.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_grid.h>
#include <qwt_plot_layout.h>
#include <qwt_plot_legenditem.h>
#include <qwt_scale_draw.h>
#include <qwt_scale_engine.h>
#include <qwt_scale_widget.h>
#include <qwt_symbol.h>
#include <qwt_text.h>
#include <qwt_text_label.h>

#include "plot/layout_rules.h"
#include "plot/primitive_item_gui.h"

namespace corvalen::plot {

namespace {

// Tick labels: plain numbers, powers of ten on a log axis, or mantissas of a common power,
// always laid out left to right, so a negative tick reads "−100" in a right-to-left window too.
class TickLabels : public QwtScaleDraw {
 public:
  TickLabels(bool log, int power) : log_(log), power_(power) {}
  void set_power(int power) {
    if (power != power_) {
      power_ = power;
      invalidateCache();
    }
  }
  QwtText label(double value) const override {
    if (log_) {
      const double e = std::log10(value);
      if (std::fabs(e - std::round(e)) < 1e-9)
        return QwtText(rich_text(QStringLiteral("10<sup>%1</sup>").arg(static_cast<int>(std::round(e))),
                                 TextFormat::rich),
                       QwtText::RichText);
      return plain_label(QString::number(value, 'g', 6));
    }
    double v = value / std::pow(10.0, power_);
    if (std::fabs(v) < 1e-12 * std::max(1.0, std::fabs(value))) v = 0;
    return plain_label(signed_text(v));
  }

 private:
  // The number with a true minus sign, as the axes print it.
  static QString signed_text(double v) {
    QString text = QString::number(v, 'g', 6);
    if (text.startsWith('-')) text.replace(0, 1, QChar(0x2212));
    return text;
  }
  static QwtText plain_label(const QString& text) { return QwtText(text, QwtText::PlainText); }

  // The scale draw drops a label's own render flags, so the direction is the painter's.
  void drawLabel(QPainter* painter, double value) const override {
    painter->save();
    painter->setLayoutDirection(Qt::LeftToRight);
    QwtScaleDraw::drawLabel(painter, value);
    painter->restore();
  }

  bool log_;
  int power_;
};

QwtSymbol::Style symbol_style(Marker m) {
  switch (m) {
    case Marker::circle: return QwtSymbol::Ellipse;
    case Marker::square: return QwtSymbol::Rect;
    case Marker::triangle: return QwtSymbol::Triangle;
    case Marker::cross: return QwtSymbol::XCross;
    case Marker::none: break;
  }
  return QwtSymbol::NoSymbol;
}

Qt::Alignment legend_alignment(LegendPlace place) {
  switch (place) {
    case LegendPlace::upper_right: return Qt::AlignRight | Qt::AlignTop;
    case LegendPlace::upper_left: return Qt::AlignLeft | Qt::AlignTop;
    case LegendPlace::lower_left: return Qt::AlignLeft | Qt::AlignBottom;
    case LegendPlace::lower_right: return Qt::AlignRight | Qt::AlignBottom;
    case LegendPlace::right:
    case LegendPlace::center_right: return Qt::AlignRight | Qt::AlignVCenter;
    case LegendPlace::center_left: return Qt::AlignLeft | Qt::AlignVCenter;
    case LegendPlace::lower_center: return Qt::AlignHCenter | Qt::AlignBottom;
    case LegendPlace::upper_center: return Qt::AlignHCenter | Qt::AlignTop;
    case LegendPlace::center: return Qt::AlignCenter;
    case LegendPlace::best: break;
  }
  return Qt::AlignRight | Qt::AlignTop;
}

QwtText styled(const QString& text, const TextStyle& style, double k) {
  QwtText t(rich_text(text, style.format), QwtText::RichText);
  t.setFont(font_of(style, k, figure_font_family()));
  t.setColor(style.color);
  return t;
}

// Draws the texts of an axes over the whole plot, so in the home view a text reaching past the
// axes box shows in the margin around it as the facility draws it.
class TextOverlay : public QWidget {
 public:
  explicit TextOverlay(AxesPlot* plot) : QWidget(plot), plot_(plot) {
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    setAttribute(Qt::WA_NoSystemBackground, true);
    setLayoutDirection(Qt::LeftToRight);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    plot_->draw_texts(&painter);
  }

 private:
  AxesPlot* plot_;
};

}  // namespace

AxesPlot::AxesPlot(const Figure& figure, const Axes& axes, QWidget* parent)
    : QwtPlot(parent), axes_(axes), scale_(figure.point_scale()) {
  measure_texts();
  setLayoutDirection(Qt::LeftToRight);
  setAutoReplot(false);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, figure.background);
  pal.setColor(QPalette::WindowText, Qt::black);
  pal.setColor(QPalette::Text, Qt::black);
  setPalette(pal);

  auto* canvas = new QwtPlotCanvas();
  canvas->setLayoutDirection(Qt::LeftToRight);
  canvas->setPalette(QPalette(axes.background));
  canvas->setAutoFillBackground(true);
  if (axes.axis_hidden) {
    canvas->setFrameStyle(QFrame::NoFrame);
  } else {
    canvas->setFrameStyle(QFrame::Box | QFrame::Plain);
    canvas->setLineWidth(1);
    QPalette cp = canvas->palette();
    cp.setColor(QPalette::WindowText, Qt::black);
    cp.setColor(QPalette::Window, axes.background);
    canvas->setPalette(cp);
  }
  setCanvas(canvas);
  canvas->installEventFilter(this);
  plotLayout()->setAlignCanvasToScales(true);
  plotLayout()->setCanvasMargin(0);
  title_spacing_ = std::max(0, qRound(axes.title_pad * scale_));
  plotLayout()->setSpacing(title_spacing_);
  const int margin = figure.tight_layout ? qRound(figure.tight_pad * 4 * scale_)
                                         : qRound(12 * scale_);
  // Hidden axes take the whole figure, so texts beyond the axes box are not cut off; the ranges
  // are widened to keep the box where the facility puts it (see apply_ranges).
  widen_hidden_ = axes.axis_hidden && !figure.tight_layout && figure.axes.size() == 1;
  base_margins_ = widen_hidden_ ? QMargins() : QMargins(margin, margin, margin, margin);
  fit_pad_ = qRound(figure.tight_pad * 4 * scale_);
  setContentsMargins(base_margins_);

  enableAxis(QwtPlot::xBottom, !axes.axis_hidden);
  enableAxis(QwtPlot::yLeft, !axes.axis_hidden);
  const TextStyle tick_style{10.0, false, Qt::black, HAlign::center, VAlign::center, 0.0,
                             TextFormat::plain};
  const QFont tick_font = font_of(tick_style, scale_, figure_font_family());
  for (int id : {QwtPlot::xBottom, QwtPlot::yLeft}) {
    const plot::Axis& axis = id == QwtPlot::xBottom ? axes.x : axes.y;
    setAxisFont(id, tick_font);
    if (axis.scale == Scale::log) setAxisScaleEngine(id, new QwtLogScaleEngine());
    setAxisScaleDraw(id, new TickLabels(axis.scale == Scale::log, 0));
    setAxisMaxMinor(id, axis.scale == Scale::log ? 9 : 0);
    // The canvas frame is the axes' spine; a backbone beside it would draw a second line.
    axisScaleDraw(id)->enableComponent(QwtAbstractScaleDraw::Backbone, false);
    axisWidget(id)->setMargin(0);
    axisWidget(id)->setSpacing(qRound(3.5 * scale_));
    axisWidget(id)->setLayoutDirection(Qt::LeftToRight);
    QPalette ap = axisWidget(id)->palette();
    ap.setColor(QPalette::WindowText, Qt::black);
    ap.setColor(QPalette::Text, Qt::black);
    axisWidget(id)->setPalette(ap);
  }
  titled_ = !axes.title.isEmpty();
  if (titled_) setTitle(styled(axes.title, axes.title_style, scale_));
  build_items(figure);
}

void AxesPlot::build_items(const Figure&) {
  const QString family = figure_font_family();
  if (axes_.grid.shown) {
    auto* grid = new QwtPlotGrid();
    grid->setMajorPen(pen_of(axes_.grid.stroke, scale_));
    grid->enableXMin(false);
    grid->enableYMin(false);
    grid->setZ(-1);
    grid->attach(this);
  }
  std::vector<QString> legend = axes_.legend_labels();
  const std::size_t covered = axes_.legend.shown ? std::min(axes_.legend.covers, axes_.items.size()) : 0;
  for (std::size_t i = 0; i < axes_.items.size(); ++i) {
    const Item& item = axes_.items[i];
    QwtPlotItem* made = nullptr;
    QString label;
    TextFormat label_format = TextFormat::plain;
    if (auto* l = std::get_if<Line>(&item)) {
      auto* curve = new QwtPlotCurve();
      const std::size_t n = std::min(l->x.size(), l->y.size());
      curve->setSamples(l->x.data(), l->y.data(), static_cast<int>(n));
      curve->setPen(pen_of(l->stroke, scale_));
      curve->setStyle(l->stroke.style == LineStyle::none ? QwtPlotCurve::NoCurve : QwtPlotCurve::Lines);
      curve->setRenderHint(QwtPlotItem::RenderAntialiased, true);
      curve->setItemAttribute(QwtPlotItem::AutoScale, false);
      if (l->marker != Marker::none) {
        const QColor mc = with_alpha(l->marker_color.isValid() ? l->marker_color : l->stroke.color,
                                     l->stroke.alpha);
        const double size = l->marker_size * scale_;
        QPen edge(mc);
        edge.setWidthF(l->marker == Marker::cross ? std::max(1.0, scale_) : 1.0);
        auto* symbol = new QwtSymbol(symbol_style(l->marker),
                                     l->marker == Marker::cross ? QBrush(Qt::NoBrush) : QBrush(mc),
                                     edge, QSize(qRound(size), qRound(size)));
        curve->setSymbol(symbol);
      }
      curve->setLegendAttribute(QwtPlotCurve::LegendShowLine, l->stroke.style != LineStyle::none);
      curve->setLegendAttribute(QwtPlotCurve::LegendShowSymbol, l->marker != Marker::none);
      made = curve;
      label = l->label;
      label_format = l->label_format;
    } else if (drawn_above_axes(item)) {
      continue;
    } else {
      made = new PrimitiveItem(item, scale_, family);
      std::visit(
          [&](const auto& it) {
            using T = std::decay_t<decltype(it)>;
            if constexpr (std::is_same_v<T, ReferenceLine> || std::is_same_v<T, Band>) {
              label = it.label;
              label_format = it.label_format;
            } else if constexpr (std::is_same_v<T, Rectangle> || std::is_same_v<T, Circle> ||
                                 std::is_same_v<T, Polygon>) {
              label = it.label;
            }
          },
          item);
    }
    made->setZ(static_cast<double>(i));
    const bool listed = i < covered && !label.isEmpty() && !label.startsWith('_');
    made->setItemAttribute(QwtPlotItem::Legend, listed);
    if (listed) made->setTitle(QwtText(rich_text(label, label_format), QwtText::RichText));
    made->setLegendIconSize(QSize(qRound(20 * scale_), qRound(7 * scale_)));
    made->attach(this);
  }
  overlay_ = new TextOverlay(this);
  overlay_->raise();
  if (!legend.empty()) {
    legend_ = new QwtPlotLegendItem();
    TextStyle ls{axes_.legend.font_size, false, Qt::black, HAlign::left, VAlign::center, 0.0,
                 TextFormat::plain};
    legend_->setFont(font_of(ls, scale_, family));
    legend_->setBackgroundMode(QwtPlotLegendItem::LegendBackground);
    legend_->setBackgroundBrush(QColor(255, 255, 255, 204));
    legend_->setBorderPen(QPen(QColor(204, 204, 204)));
    legend_->setBorderRadius(3 * scale_);
    legend_->setMargin(qRound(3 * scale_));
    legend_->setBorderDistance(qRound(5 * scale_));
    legend_->setMaxColumns(1);
    legend_->setZ(1e6);
    legend_->attach(this);
  }
}

void AxesPlot::set_wanted(const Ranges& ranges) {
  wanted_ = ranges;
  apply_ranges();
}

bool AxesPlot::navigated() const {
  return wanted_.x_min != home_.x_min || wanted_.x_max != home_.x_max ||
         wanted_.y_min != home_.y_min || wanted_.y_max != home_.y_max;
}

Ranges AxesPlot::view_of(const Ranges& s) const {
  if (!widen_hidden_) return s;
  // The inverse of widened_for_hidden_axes: the widened span is the wanted one over 0.775 / 0.77.
  const double dx = s.x_max - s.x_min, dy = s.y_max - s.y_min;
  return {s.x_min + 0.125 * dx, s.x_max - 0.1 * dx, s.y_min + 0.11 * dy, s.y_max - 0.12 * dy};
}

Ranges AxesPlot::shown() const {
  if (widen_hidden_) return wanted_;
  const QwtInterval x = axisInterval(QwtPlot::xBottom);
  const QwtInterval y = axisInterval(QwtPlot::yLeft);
  return {x.minValue(), x.maxValue(), y.minValue(), y.maxValue()};
}

void AxesPlot::apply_ranges() {
  if (applying_) return;
  applying_ = true;
  // The box is laid out for the home view. Texts that reach past the figure's edge get room from
  // the margins, pass by pass: the room moves them only by their share of it, and the ticks follow
  // the box's new length. A zoom or a pan then shows its own ranges in that box, so the box keeps
  // its size and texts out of the view ask for no room.
  const bool away = navigated();
  const Ranges laid_out = away ? home_ : wanted_;
  text_room_ = text_floor_;
  // The box is measured with the tick labels of the ranges it is laid out for: set them first,
  // whatever was on show before.
  set_scales(lay_out_box(laid_out));
  updateAxes();
  updateLayout();
  for (int pass = 0;; ++pass) {
    set_scales(lay_out_box(laid_out));
    updateAxes();
    updateLayout();
    place_legend();
    place_annotations();
    if (pass >= kTextFitPasses || !grow_text_room()) break;
  }
  if (away) show_in_home_box(wanted_);
  updateAxes();
  replot();
  overlay_->update();
  applying_ = false;
}

void AxesPlot::show_in_home_box(const Ranges& view) {
  const QRect home_box = canvas()->geometry();
  Ranges r = view;
  if (axes_.equal_aspect) {
    const QRect box = canvas()->contentsRect();
    r = equal_aspect_ranges(r, box.width(), box.height());
  }
  if (widen_hidden_) r = widened_for_hidden_axes(r);
  set_scales(r);
  updateAxes();
  updateLayout();
  // Tick labels of another width must not move the box: the margins give the difference back.
  const QRect now = canvas()->geometry();
  QMargins m = contentsMargins();
  m.setLeft(std::max(0, m.left() - (now.left() - home_box.left())));
  m.setTop(std::max(0, m.top() - (now.top() - home_box.top())));
  m.setRight(std::max(0, m.right() - (home_box.right() - now.right())));
  m.setBottom(std::max(0, m.bottom() - (home_box.bottom() - now.bottom())));
  if (m != contentsMargins()) {
    set_margins(m);
    updateLayout();
  }
  place_legend();
  place_annotations();
}

QMargins AxesPlot::outer_margins() {
  // Room asked above a titled box goes between the box and its title, so raised texts stay
  // clear of the title.
  plotLayout()->setSpacing(title_spacing_ + (titled_ ? text_room_.top() : 0));
  QMargins m = base_margins_ + text_room_;
  if (titled_) m.setTop(base_margins_.top());
  return m;
}

Ranges AxesPlot::lay_out_box(const Ranges& view) {
  Ranges r = view;
  if (axes_.equal_aspect && axes_.aspect_fit == AspectFit::box && !widen_hidden_) {
    fit_box_to(r);
  } else {
    set_margins(outer_margins());
    if (axes_.equal_aspect) {
      updateLayout();
      const QRect box = canvas()->contentsRect();
      r = equal_aspect_ranges(r, box.width(), box.height());
    }
  }
  if (widen_hidden_) r = widened_for_hidden_axes(r);
  return r;
}

Ranges AxesPlot::widened_for_hidden_axes(const Ranges& r) const {
  // The facility's default box: 12.5 % left, 10 % right, 11 % bottom, 12 % top of the figure.
  const double dx = (r.x_max - r.x_min) / 0.775, dy = (r.y_max - r.y_min) / 0.77;
  return {r.x_min - 0.125 * dx, r.x_max + 0.1 * dx, r.y_min - 0.11 * dy, r.y_max + 0.12 * dy};
}

void AxesPlot::set_scales(const Ranges& r) {
  // As many major ticks as the axis has room for labels, as the facility's locator does.
  const QRectF laid = plotLayout()->canvasRect();
  for (int id : {QwtPlot::xBottom, QwtPlot::yLeft}) {
    const bool x = id == QwtPlot::xBottom;
    const plot::Axis& axis = x ? axes_.x : axes_.y;
    const double lo = x ? r.x_min : r.y_min, hi = x ? r.x_max : r.y_max;
    const double length_pt = (x ? laid.width() : laid.height()) / scale_;
    if (length_pt > 0)
      setAxisMaxMajor(id, std::clamp(static_cast<int>(length_pt / (10.0 * (x ? 3 : 2))), 1, 9));
    const int power = axis.scientific && axis.scale == Scale::linear
                          ? common_power(lo, hi, axis.power_low, axis.power_high)
                          : 0;
    static_cast<TickLabels*>(axisScaleDraw(id))->set_power(power);
    setAxisScale(id, lo, hi);
    QString label = axis.label;
    TextStyle style = axis.label_style;
    if (power != 0) {
      label = rich_text(label, style.format) + QStringLiteral("&nbsp;&nbsp;(×10<sup>%1</sup>)").arg(power);
      style.format = TextFormat::rich;
    }
    if (!label.isEmpty() && !axes_.axis_hidden) setAxisTitle(id, styled(label, style, scale_));
  }
}

bool AxesPlot::grow_text_room() {
  // A plot not yet given its size (or squeezed to nothing) has no edge worth fitting to.
  if (width() < 4 * fit_pad_ + 20 || height() < 4 * fit_pad_ + 20) return false;
  const QRectF box = canvas()->contentsRect();
  if (box.width() <= 0 || box.height() <= 0) return false;
  const QPointF origin = canvas()->geometry().topLeft();
  // Only what is placed in or near the box on show: a text panned far away asks for no room.
  const QRectF near = box.adjusted(-box.width() / 2, -box.height() / 2, box.width() / 2,
                                   box.height() / 2);
  std::vector<PlacedExtent> placed;
  for (const DrawnExtent& e : overlay_extents()) {
    if (!near.contains(e.anchor)) continue;
    const QPointF fraction((e.anchor.x() - box.left()) / box.width(),
                           (e.anchor.y() - box.top()) / box.height());
    placed.push_back({e.rect.translated(origin), fraction});
  }
  QRectF bounds = QRectF(rect()).adjusted(fit_pad_, fit_pad_, -fit_pad_, -fit_pad_);
  if (titled_) bounds.setTop(titleLabel()->geometry().bottom() + 1 + fit_pad_ / 2);
  const QMarginsF growth = room_for_extents(placed, bounds);
  auto grown = [](int room, double by, int cap) {
    return std::min(cap, room + static_cast<int>(std::ceil(by - 1e-6)));
  };
  const int cap_w = width() / 4, cap_h = height() / 4;
  const QMargins room(grown(text_room_.left(), growth.left(), std::max(text_room_.left(), cap_w)),
                      grown(text_room_.top(), growth.top(), std::max(text_room_.top(), cap_h)),
                      grown(text_room_.right(), growth.right(), std::max(text_room_.right(), cap_w)),
                      grown(text_room_.bottom(), growth.bottom(), std::max(text_room_.bottom(), cap_h)));
  if (room == text_room_) return false;
  text_room_ = room;
  return true;
}

void AxesPlot::set_margins(const QMargins& margins) {
  if (contentsMargins() != margins) setContentsMargins(margins);
}

void AxesPlot::set_text_floor(const QMargins& floor) { text_floor_ = floor; }

void AxesPlot::fit_box_to(const Ranges& r) {
  // The canvas the layout gives with no shrinking, then the margins that leave it the ranges'
  // shape. Measured on the layout itself, so a canvas not yet resized does not mislead it.
  const QMargins outer = outer_margins();
  const QRect room_rect = rect().marginsRemoved(outer);
  if (room_rect.width() <= 0 || room_rect.height() <= 0) return;
  plotLayout()->activate(this, room_rect);
  const QRectF room = plotLayout()->canvasRect();
  const double dx = std::fabs(r.x_max - r.x_min), dy = std::fabs(r.y_max - r.y_min);
  QMargins extra;
  if (room.width() > 0 && room.height() > 0 && dx > 0 && dy > 0) {
    const double px_per_unit = std::min(room.width() / dx, room.height() / dy);
    const int spare_w = std::max(0, static_cast<int>(std::floor(room.width() - px_per_unit * dx)));
    const int spare_h = std::max(0, static_cast<int>(std::floor(room.height() - px_per_unit * dy)));
    extra = QMargins(spare_w / 2, spare_h / 2, spare_w - spare_w / 2, spare_h - spare_h / 2);
  }
  extra_ = extra;
  set_margins(outer + extra_);
  updateLayout();
}

void AxesPlot::resizeEvent(QResizeEvent* event) {
  QwtPlot::resizeEvent(event);
  overlay_->setGeometry(rect());
  overlay_->raise();
  apply_ranges();
}

void AxesPlot::place_legend() {
  if (!legend_) return;
  LegendPlace place = axes_.legend.place;
  if (place == LegendPlace::best) {
    const QRect box = canvas()->contentsRect();
    const std::vector<QString> labels = axes_.legend_labels();
    const QFontMetrics fm(legend_->font());
    int widest = 0;
    for (const QString& l : labels) widest = std::max(widest, fm.horizontalAdvance(l));
    const double w = (widest + 40 * scale_) / std::max(1, box.width());
    const double h = (labels.size() * fm.height() * 1.3 + 10 * scale_) / std::max(1, box.height());
    place = best_legend_place(axes_, shown(), std::min(w, 0.9), std::min(h, 0.9));
  }
  legend_->setAlignment(legend_alignment(place));
}

int AxesPlot::left_axis_extent() const {
  if (!axisEnabled(QwtPlot::yLeft)) return 0;
  return axisWidget(QwtPlot::yLeft)->scaleDraw()->extent(axisWidget(QwtPlot::yLeft)->font());
}

void AxesPlot::set_left_axis_extent(int extent) {
  if (axisEnabled(QwtPlot::yLeft)) axisWidget(QwtPlot::yLeft)->scaleDraw()->setMinimumExtent(extent);
}

bool AxesPlot::eventFilter(QObject* watched, QEvent* event) {
  if (watched == canvas() && event->type() == QEvent::Resize && axes_.equal_aspect &&
      axes_.aspect_fit == AspectFit::limits)
    apply_ranges();
  else if (watched == canvas() && event->type() == QEvent::Resize && legend_ &&
           axes_.legend.place == LegendPlace::best)
    place_legend();
  return QwtPlot::eventFilter(watched, event);
}

}  // namespace corvalen::plot
