#include "Pre-StressConcrete/05-Beam-Bridge/02-Check-Moment/CheckMoment/section_view.h"

#include <QPainter>
#include <QPen>
#include <QPolygon>
#include <algorithm>
#include <cmath>

#include "base/math_guard.h"
#include "base/number_text.h"

namespace corvalen::CheckMoment {

namespace {

constexpr double kMargin = 60.0;         // px around the section, at the least
constexpr double kEdge = 4.0;            // px kept free along the view's border
constexpr double kBesideGap = 5.0;       // px from the section to the texts beside it
constexpr double kMarkGap = 3.0;         // px from the H line's ends to the depth marks
constexpr double kStep = 3.0;            // px a text moves at a time to find room
constexpr double kDefaultStrand = 12.7;  // mm, drawn when the strand area is not positive
constexpr double kPixelLimit = 1e9;      // px; positions beyond lie far outside any view
// px left of the view beyond which a bar's left edge is not looked at: only a bar wider than
// this (a diameter far beyond the section's size) could still reach into the view from there.
constexpr double kReachLeft = 20000.0;
const QColor kTensionEdge(200, 0, 0), kTensionFill(255, 200, 200);
const QColor kCompressionEdge(0, 0, 200), kCompressionFill(200, 200, 255);

// A pixel position truncated to a whole pixel, held inside the range of int.
int pixel(double x) {
  if (std::isnan(x)) return 0;
  return static_cast<int>(std::clamp(x, -kPixelLimit, kPixelLimit));
}

// The left edges, in whole pixels, of `n` circles of radius r spread evenly from `from` to `to`
// (their centres), keeping only those that show in [0, view_width] and one per pixel column.
std::vector<int> spread_columns(int n, double from, double to, double r, int view_width) {
  std::vector<int> columns;
  const double lo = std::max(-2.0 * r, -kReachLeft), hi = view_width;
  auto add = [&](double left) {
    if (left < lo || left > hi) return;
    const int column = pixel(left);
    if (columns.empty() || columns.back() != column) columns.push_back(column);
  };
  const double first = from - r, last = to - r;
  const double step = (last - first) / (n - 1);
  if (!std::isfinite(first) || !std::isfinite(step)) return columns;
  if (step < 1.0) {
    // Bars closer than a pixel cover every column between the first and the last.
    const double a = std::max(first, lo), z = std::min(last, hi);
    for (double x = std::floor(a); x <= z; x += 1.0) add(std::max(x, first));
    return columns;
  }
  const double i_lo = std::max(0.0, std::ceil((lo - first) / step));
  const double i_hi = std::min(n - 1.0, std::floor((hi - first) / step));
  for (double i = i_lo; i <= i_hi; i += 1.0) add(first + i * step);
  return columns;
}

struct Row {
  int count;
  double diameter_px, depth_px;
  double start, width;  // px, the width the row spreads across
  double side;          // px, kept clear at each end
  QColor edge, fill;
};

void add_row(SectionPicture& picture, const Row& row, int view_width) {
  const double r = row.diameter_px / 2.0;
  const int top = pixel(row.depth_px - r), size = pixel(2.0 * r);
  std::vector<int> columns;
  if (row.count == 1) {
    columns.push_back(pixel(row.start + row.width / 2.0 - r));
  } else {
    const double from = row.start + row.side, to = row.start + row.width - row.side;
    if (to - from > 0.0) columns = spread_columns(row.count, from, to, r, view_width);
  }
  for (int left : columns) picture.circles.push_back({QRect(left, top, size, size), row.edge, 2.0, row.fill});
}

}  // namespace

SectionViewInputs section_view_inputs(const Inputs& in) {
  return {in.section, in.b,  in.H,  in.bw, in.Hf,       in.n_Strand, in.Asp_i,
          in.dp,      in.nb, in.ds, in.db, in.nb_prime, in.db_prime, in.ds_prime};
}

Outcome<SectionView> make_section_view(const SectionViewInputs& in) {
  return guarded([&] {
    SectionView v;
    v.shape = in.shape;
    v.b = in.b;
    v.H = in.H;
    v.bw = in.bw > 0.0 ? in.bw : in.b;
    v.hf = in.hf > 0.0 ? in.hf : in.H;
    v.n_strand = checked_int(in.n_Strand);
    v.nb = checked_int(in.nb);
    v.nb_prime = checked_int(in.nb_prime);
    v.strand_d = in.Asp_i > 0.0 ? 2.0 * std::sqrt(in.Asp_i / M_PI) : kDefaultStrand;
    v.dp = in.dp;
    v.ds = in.ds;
    v.db = in.db;
    v.db_prime = in.db_prime;
    v.ds_prime = in.ds_prime;
    return v;
  });
}

SectionPicture layout_section_view(const SectionView& v, int width, int height, const SectionTextMeasures& m) {
  SectionPicture p;
  const plot::DrawingStyle& style = plot::painted_view_style();
  const bool tee = v.shape == SectionShape::tee;

  // The texts beside the section, at the depth of what they name.
  struct Beside {
    QString text;
    QColor colour;
    double depth;
  };
  std::vector<Beside> beside;
  if (v.nb > 0 && v.db > 0.0) beside.push_back({"Tension (ds=" + shortest(v.ds) + ")", Qt::darkRed, v.ds});
  if (v.nb_prime > 0 && v.db_prime > 0.0)
    beside.push_back({"Comp (ds'=" + shortest(v.ds_prime) + ")", Qt::darkBlue, v.ds_prime});
  if (v.n_strand > 0) beside.push_back({"Strands (dp=" + shortest(v.dp) + ")", Qt::black, v.dp});
  const QString b_text = "b = " + shortest(v.b) + " mm", H_text = "H = " + shortest(v.H) + " mm";
  const QString top_mark = QStringLiteral("0"), bottom_mark = shortest(v.H);

  // Margins: 60 px, or what the texts beside the section and the dimensions outside it need.
  double beside_width = 0;
  for (const Beside& b : beside) beside_width = std::max(beside_width, m.note(b.text).width());
  const double text_height = m.dimension(b_text).height();
  const double h_line = style.lane_gap + (tee ? style.lane_step : 0.0);  // from the section to the H line
  const double mark_half = std::max(m.dimension(top_mark).width(), m.dimension(bottom_mark).width()) / 2.0;
  const double lane_label = style.lane_gap + style.label_gap + text_height;
  const double left = std::max(kMargin, std::max(h_line + style.label_gap + text_height, h_line + mark_half) + kEdge);
  const double right = std::max(kMargin, beside.empty() ? 0.0 : kBesideGap + beside_width + kEdge);
  const double top = std::max(kMargin, lane_label + kEdge);
  const double bottom = std::max(kMargin, (tee ? lane_label : kMarkGap + text_height) + kEdge);
  const double room_w = width - left - right, room_h = height - top - bottom;

  double s = v.b > 0.0 && v.H > 0.0 ? std::min(room_w / v.b, room_h / v.H) : 1.0;
  if (!(s > 0.0)) s = 0.0;
  p.scale = s;
  const double x0 = left + (room_w - v.b * s) / 2.0, y0 = top + (room_h - v.H * s) / 2.0;
  const double right_edge = x0 + v.b * s, bottom_edge = y0 + v.H * s;
  p.origin = QPoint(pixel(x0), pixel(y0));
  const double flange = y0 + v.hf * s;
  const double web_left = x0 + (v.b - v.bw) / 2.0 * s, web_right = web_left + v.bw * s;
  if (tee) {
    for (auto [x, y] : {std::pair{x0, y0},
                        {right_edge, y0},
                        {right_edge, flange},
                        {web_right, flange},
                        {web_right, bottom_edge},
                        {web_left, bottom_edge},
                        {web_left, flange},
                        {x0, flange}})
      p.outline.emplace_back(pixel(x), pixel(y));
  } else {
    for (auto [x, y] : {std::pair{x0, y0}, {right_edge, y0}, {right_edge, bottom_edge}, {x0, bottom_edge}})
      p.outline.emplace_back(pixel(x), pixel(y));
  }

  // Bars and strands sit across the web of a T and the whole width of a rectangle.
  const double content_start = tee ? web_left : x0;
  const double content_width = (tee ? v.bw : v.b) * s;
  const double side = std::min(50.0 * s, 0.15 * content_width);
  if (v.nb > 0 && v.db > 0.0)
    add_row(p, {v.nb, v.db * s, y0 + v.ds * s, content_start, content_width, side, kTensionEdge, kTensionFill}, width);
  if (v.nb_prime > 0 && v.db_prime > 0.0) {
    const bool in_flange = tee && v.ds_prime <= v.hf;
    const double start = in_flange ? x0 : content_start;
    const double across = in_flange ? v.b * s : content_width;
    add_row(p,
            {v.nb_prime, v.db_prime * s, y0 + v.ds_prime * s, start, across, std::min(50.0 * s, 0.15 * across),
             kCompressionEdge, kCompressionFill},
            width);
  }
  if (v.n_strand > 0) {
    const double r = v.strand_d * s / 2.0;
    const double cx = content_start + content_width / 2.0, cy = y0 + v.dp * s;
    p.circles.push_back(
        {QRect(pixel(cx - r), pixel(cy - r), pixel(2.0 * r), pixel(2.0 * r)), Qt::black, 1.0, Qt::black});
  }

  // Dimensions outside the section: b over it, hf (a T) and H left of it, bw under the web.
  const QRectF box(QPointF(x0, y0), QPointF(right_edge, bottom_edge));
  struct Measured {
    plot::Dimension dimension;
    QString text;
  };
  std::vector<Measured> dimensions{
      {plot::outside_dimension(box, plot::Side::above, 0, {x0, y0}, {right_edge, y0}, style), b_text}};
  if (tee) {
    dimensions.push_back(
        {plot::outside_dimension(box, plot::Side::left, 0, {x0, y0}, {x0, flange}, style), "hf=" + shortest(v.hf)});
    dimensions.push_back(
        {plot::outside_dimension(box, plot::Side::below, 0, {web_left, bottom_edge}, {web_right, bottom_edge}, style),
         "bw = " + shortest(v.bw)});
  }
  const plot::Dimension height_line =
      plot::outside_dimension(box, plot::Side::left, tee ? 1 : 0, {x0, y0}, {tee ? web_left : x0, bottom_edge}, style);
  dimensions.push_back({height_line, H_text});

  plot::LabelRoom room = plot::view_room(QSizeF(width, height));
  room.take(box);
  for (const Measured& d : dimensions) room.take(d.dimension);
  for (const Beside& b : beside) {
    const QRectF wanted = plot::placed_box(QPointF(right_edge + kBesideGap, y0 + b.depth * s), m.note(b.text),
                                           Qt::AlignLeft | Qt::AlignVCenter);
    p.texts.push_back({{b.text, room.place(wanted, QPointF(0, kStep)), false}, b.colour, false});
  }
  for (const Measured& d : dimensions) {
    p.dimensions.push_back(d.dimension);
    p.texts.push_back({plot::place_dimension_label(room, d.dimension, d.text, m.dimension), Qt::black, true});
  }
  // The depths' ends, 0 at the top and H at the bottom, by the ends of the H line.
  const double mark_x = height_line.line.x1();
  const QRectF top_box =
      plot::placed_box({mark_x, y0 - kMarkGap}, m.dimension(top_mark), Qt::AlignHCenter | Qt::AlignBottom);
  const QRectF bottom_box =
      plot::placed_box({mark_x, bottom_edge + kMarkGap}, m.dimension(bottom_mark), Qt::AlignHCenter | Qt::AlignTop);
  p.texts.push_back({{top_mark, room.place(top_box, QPointF(-kStep, 0)), false}, Qt::black, true});
  p.texts.push_back({{bottom_mark, room.place(bottom_box, QPointF(-kStep, 0)), false}, Qt::black, true});
  return p;
}

QFont section_dimension_font() {
  QFont font(QStringLiteral("Arial"), 10);
  font.setBold(true);
  return font;
}

void paint_section_view(QPainter& p, QSize size, const SectionView& view) {
  const QFont note = p.font(), dimension = section_dimension_font();
  const SectionPicture picture =
      layout_section_view(view, size.width(), size.height(), {plot::font_measure(dimension), plot::font_measure(note)});
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.fillRect(QRect(QPoint(0, 0), size), Qt::white);
  p.setPen(QPen(picture.outline_edge, picture.outline_width));
  p.setBrush(picture.outline_fill);
  p.drawPolygon(QPolygon(QVector<QPoint>(picture.outline.begin(), picture.outline.end())));
  for (const PaintedCircle& c : picture.circles) {
    p.setPen(QPen(c.edge, c.edge_width));
    p.setBrush(c.fill);
    p.drawEllipse(c.box);
  }
  p.setBrush(Qt::NoBrush);
  for (const plot::Dimension& d : picture.dimensions)
    plot::paint_dimension(p, d, QString(), plot::painted_view_style());
  for (const PaintedText& t : picture.texts) plot::paint_label(p, t.label, t.color, t.dimension ? dimension : note);
  p.restore();
}

}  // namespace corvalen::CheckMoment
