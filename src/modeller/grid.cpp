/*
 * Turns spans into line positions and tells where a point, column or beam lies among them. Each
 * direction keeps its positions in line order and a copy sorted by value, which the look-ups
 * search by bisection. Spans and lines are stored separately, so changed spans need a new grid
 * from from_spans.
 */
#include "modeller/grid.h"

#include <algorithm>
#include <cmath>

namespace corvalen::modeller {

namespace {

// A strict weak order also when a position is NaN (NaN sorts last), so sorting never misbehaves.
bool before(double a, double b) { return a < b || (!std::isnan(a) && std::isnan(b)); }

// Spans 5, 4 and 6 give 0, 5, 9 and 15. No spans still give the single position 0.
std::vector<double> running_sums(const std::vector<double>& spans) {
  std::vector<double> positions;
  positions.reserve(spans.size() + 1);
  positions.push_back(0.0);
  for (double span : spans) positions.push_back(positions.back() + span);
  return positions;
}

}  // namespace

GridLines::GridLines(std::vector<double> positions) : positions_(std::move(positions)) {
  by_value_.reserve(positions_.size());
  for (std::size_t i = 0; i < positions_.size(); ++i) by_value_.emplace_back(positions_[i], static_cast<int>(i));
  std::stable_sort(by_value_.begin(), by_value_.end(),
                   [](const auto& a, const auto& b) { return before(a.first, b.first); });
}

double GridLines::min() const { return by_value_.empty() ? 0.0 : by_value_.front().first; }
double GridLines::max() const { return by_value_.empty() ? 0.0 : by_value_.back().first; }

// There is no tolerance, so v should come from the stored positions: spans 0.1 and 0.2 sum to
// slightly more than 0.3, and 0.3 finds no line.
int GridLines::line_at(double v) const {
  const auto it = std::lower_bound(by_value_.begin(), by_value_.end(), v,
                                   [](const auto& entry, double value) { return entry.first < value; });
  return it != by_value_.end() && it->first == v ? it->second : -1;
}

double GridLines::below(double v) const {
  const auto it = std::lower_bound(by_value_.begin(), by_value_.end(), v,
                                   [](const auto& entry, double value) { return entry.first < value; });
  return it == by_value_.begin() ? min() : std::prev(it)->first;
}

// The upper bound skips lines equal to v: with 0, 5 and 9, 5 gives 9, and 9 gives 9 again.
double GridLines::above(double v) const {
  const auto it = std::upper_bound(by_value_.begin(), by_value_.end(), v,
                                   [](double value, const auto& entry) { return value < entry.first; });
  return it == by_value_.end() ? max() : it->first;
}

Grid Grid::from_spans(std::vector<double> spans_x, std::vector<double> spans_y, double thickness) {
  Grid grid;
  // The sums must be taken before the spans are moved into the grid below.
  grid.x = GridLines(running_sums(spans_x));
  grid.y = GridLines(running_sums(spans_y));
  grid.spans_x = std::move(spans_x);
  grid.spans_y = std::move(spans_y);
  grid.thickness = thickness;
  return grid;
}

QString x_line_name(std::size_t i) { return QString(QChar(static_cast<char16_t>(65 + i))); }
QString y_line_name(std::size_t j) { return QString::number(j + 1); }

QString grid_name(const Grid& grid, double px, double py) {
  const int i = grid.x.line_at(px);
  const int j = grid.y.line_at(py);
  if (i < 0 || j < 0) return QStringLiteral("Unknown");
  return x_line_name(static_cast<std::size_t>(i)) + y_line_name(static_cast<std::size_t>(j));
}

QString column_type_text(ColumnType type) {
  switch (type) {
    case ColumnType::corner: return QStringLiteral("Corner");
    case ColumnType::edge: return QStringLiteral("Edge");
    case ColumnType::interior: return QStringLiteral("Interior");
    case ColumnType::unknown: break;
  }
  return QStringLiteral("Unknown");
}

QString beam_type_text(BeamType type) {
  switch (type) {
    case BeamType::edge: return QStringLiteral("Edge");
    case BeamType::interior: return QStringLiteral("Interior");
    case BeamType::unknown: break;
  }
  return QStringLiteral("Unknown");
}

ColumnType get_column_type(const Grid& grid, const ColumnRecord& column) {
  if (grid.empty()) return ColumnType::unknown;
  const bool on_x_edge = column.x == grid.x.min() || column.x == grid.x.max();
  const bool on_y_edge = column.y == grid.y.min() || column.y == grid.y.max();
  // Tested first, since a corner also meets the edge condition.
  if (on_x_edge && on_y_edge) return ColumnType::corner;
  if (on_x_edge || on_y_edge) return ColumnType::edge;
  return ColumnType::interior;
}

// The centre line is worked out from the start and half the width, hence a tolerance for rounding.
// A beam along X with y_start -0.2 and len_y 0.4 is centred on 0 and is an edge beam if the
// outline starts there. Equal lengths count as along Y.
BeamType get_beam_type(const Grid& grid, const BeamRecord& beam) {
  if (grid.empty()) return BeamType::unknown;
  constexpr double tolerance = 1e-6;
  const auto near = [](double a, double b) { return std::abs(a - b) < tolerance; };
  if (beam.len_x > beam.len_y) {
    const double centre = beam.y_start + beam.len_y / 2;
    return near(centre, grid.y.min()) || near(centre, grid.y.max()) ? BeamType::edge : BeamType::interior;
  }
  const double centre = beam.x_start + beam.len_x / 2;
  return near(centre, grid.x.min()) || near(centre, grid.x.max()) ? BeamType::edge : BeamType::interior;
}

}  // namespace corvalen::modeller
