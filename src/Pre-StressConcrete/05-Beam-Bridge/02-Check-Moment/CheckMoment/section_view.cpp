#include "Pre-StressConcrete/05-Beam-Bridge/02-Check-Moment/CheckMoment/section_view.h"

#include <algorithm>
#include <cmath>

#include "base/math_guard.h"
#include "base/number_text.h"

namespace corvalen::CheckMoment {

namespace {

constexpr double kMargin = 60.0;          // px around the section
constexpr double kDefaultStrand = 12.7;   // mm, drawn when the strand area is not positive
constexpr double kPixelLimit = 1e9;       // px; positions beyond lie far outside any view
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
  return {in.section, in.b, in.H, in.bw, in.Hf, in.n_Strand, in.Asp_i, in.dp, in.nb, in.ds, in.db,
          in.nb_prime, in.db_prime, in.ds_prime};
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

SectionPicture layout_section_view(const SectionView& v, int width, int height) {
  SectionPicture p;
  const double s = v.b > 0.0 && v.H > 0.0 ? std::min((width - 2 * kMargin) / v.b, (height - 2 * kMargin) / v.H) : 1.0;
  p.scale = s;
  const double x0 = (width - v.b * s) / 2.0, y0 = (height - v.H * s) / 2.0;
  const double right = x0 + v.b * s, bottom = y0 + v.H * s;
  p.origin = QPoint(pixel(x0), pixel(y0));
  const bool tee = v.shape == SectionShape::tee;
  if (tee) {
    const double flange = y0 + v.hf * s;
    const double web_left = x0 + (v.b - v.bw) / 2.0 * s, web_right = web_left + v.bw * s;
    for (auto [x, y] : {std::pair{x0, y0}, {right, y0}, {right, flange}, {web_right, flange}, {web_right, bottom},
                        {web_left, bottom}, {web_left, flange}, {x0, flange}})
      p.outline.emplace_back(pixel(x), pixel(y));
  } else {
    for (auto [x, y] : {std::pair{x0, y0}, {right, y0}, {right, bottom}, {x0, bottom}})
      p.outline.emplace_back(pixel(x), pixel(y));
  }

  // Bars and strands sit across the web of a T and the whole width of a rectangle.
  const double content_start = tee ? x0 + (v.b - v.bw) / 2.0 * s : x0;
  const double content_width = (tee ? v.bw : v.b) * s;
  const double side = std::min(50.0 * s, 0.15 * content_width);
  const int label_x = pixel(right + 5.0);
  if (v.nb > 0 && v.db > 0.0) {
    add_row(p, {v.nb, v.db * s, y0 + v.ds * s, content_start, content_width, side, kTensionEdge, kTensionFill},
            width);
    p.texts.push_back({QPoint(label_x, pixel(y0 + v.ds * s)), "Tension (ds=" + shortest(v.ds) + ")", Qt::darkRed});
  }
  if (v.nb_prime > 0 && v.db_prime > 0.0) {
    const bool in_flange = tee && v.ds_prime <= v.hf;
    const double start = in_flange ? x0 : content_start;
    const double across = in_flange ? v.b * s : content_width;
    add_row(p, {v.nb_prime, v.db_prime * s, y0 + v.ds_prime * s, start, across, std::min(50.0 * s, 0.15 * across),
                kCompressionEdge, kCompressionFill},
            width);
    p.texts.push_back(
        {QPoint(label_x, pixel(y0 + v.ds_prime * s)), "Comp (ds'=" + shortest(v.ds_prime) + ")", Qt::darkBlue});
  }
  if (v.n_strand > 0) {
    const double r = v.strand_d * s / 2.0;
    const double cx = content_start + content_width / 2.0, cy = y0 + v.dp * s;
    p.circles.push_back({QRect(pixel(cx - r), pixel(cy - r), pixel(2.0 * r), pixel(2.0 * r)), Qt::black, 1.0,
                         Qt::black});
    p.texts.push_back({QPoint(label_x, pixel(cy)), "Strands (dp=" + shortest(v.dp) + ")", Qt::black});
  }

  auto dimension = [&](double x, double y, QString text) {
    p.texts.push_back({QPoint(pixel(x), pixel(y)), std::move(text), Qt::black, true});
  };
  dimension(x0, y0 - 15.0, "b = " + shortest(v.b) + " mm");
  if (tee) {
    dimension(x0 - 40.0, y0 + v.hf * s / 2.0, "hf=" + shortest(v.hf));
    dimension(x0 + v.b * s / 2.0 - 20.0, bottom + 20.0, "bw = " + shortest(v.bw));
  }
  dimension(x0 - 15.0, y0 + 5.0, QStringLiteral("0"));
  dimension(x0 - 80.0, y0 + v.H * s / 2.0, "H = " + shortest(v.H) + " mm");
  dimension(x0 - 40.0, bottom, shortest(v.H));
  return p;
}

}  // namespace corvalen::CheckMoment
