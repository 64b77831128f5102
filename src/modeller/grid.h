#pragma once

// The rectangular grid of column lines: X line i at x_positions[i] is named "A", "B", ... (the
// character of code 65 + i), Y line j at y_positions[j] by the number j + 1.

#include <QString>
#include <utility>
#include <vector>

#include "modeller/model_records.h"

namespace corvalen::modeller {

// One direction's positions with the look-ups the model needs, each O(log n).
class GridLines {
 public:
  GridLines() = default;
  explicit GridLines(std::vector<double> positions);

  const std::vector<double>& positions() const { return positions_; }
  bool empty() const { return positions_.empty(); }
  std::size_t size() const { return positions_.size(); }
  double min() const;  // the outline's ends (0 when empty)
  double max() const;
  // The first line (in order) lying exactly at v, or -1.
  int line_at(double v) const;
  // The largest position strictly below v, or min() when there is none; likewise above.
  double below(double v) const;
  double above(double v) const;

 private:
  std::vector<double> positions_;
  std::vector<std::pair<double, int>> by_value_;  // sorted by value, then by line
};

struct Grid {
  std::vector<double> spans_x, spans_y;  // m
  GridLines x, y;
  double thickness = 0.2;  // m

  // 0 and the running sums of the spans in each direction.
  static Grid from_spans(std::vector<double> spans_x, std::vector<double> spans_y, double thickness);
  const std::vector<double>& x_positions() const { return x.positions(); }
  const std::vector<double>& y_positions() const { return y.positions(); }
  bool empty() const { return x.empty() || y.empty(); }
};

QString x_line_name(std::size_t i);
QString y_line_name(std::size_t j);
// Letter and number of the intersection lying exactly at (px, py), such as "B2"; "Unknown" off it.
QString grid_name(const Grid& grid, double px, double py);

enum class ColumnType { corner, edge, interior, unknown };
enum class BeamType { edge, interior, unknown };
QString column_type_text(ColumnType type);  // "Corner", "Edge", "Interior", "Unknown"
QString beam_type_text(BeamType type);

// By the centre's exact place against the outline's lines; "unknown" without grid positions.
ColumnType get_column_type(const Grid& grid, const ColumnRecord& column);
// Along X when len_x > len_y; "edge" when its centre line lies within 1e-6 of an outline line.
BeamType get_beam_type(const Grid& grid, const BeamRecord& beam);

}  // namespace corvalen::modeller
