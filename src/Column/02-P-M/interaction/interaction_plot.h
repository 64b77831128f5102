#pragma once

#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "Column/02-P-M/interaction/interaction_points.h"
#include "plot/figure.h"

namespace corvalen::interaction {

// The numbers the diagram draws, per point A to E: kN and kN·m.
struct PlotPoint {
  double Pn = 0, Mn = 0, Pr = 0, Mr = 0;
};
using PlotPoints = std::array<PlotPoint, point_count>;

// The points as the kept results table shows them: Pn, Mn, Pr and Mr of the first five rows
// (columns 2, 3, 5 and 6) read back from their texts, so a table of two-decimal texts draws
// two-decimal values. A text that does not read as a number draws 0.
PlotPoints plot_points_from_rows(const std::vector<QStringList>& rows);

// The user's items: the eccentricity line and the load point, each drawn when given and ≥ 0.
struct PlotUser {
  std::optional<double> e;   // mm
  std::optional<double> pu;  // kN
  std::optional<double> mu;  // kN·m
};

// The plot dialog's display options, as at opening.
struct PlotOptions {
  bool draw_lines = false;
  bool point_labels = true;
  bool line_e_labels = true;
  bool user_e_label = true;
};

// The P-M diagram (10 × 8 inches): the nominal and design curves with circle markers, the point
// labels, and with lines on the eccentricity line of each point with Pn ≠ 0, the user's e line
// and the user's load point; the legend lists "Nominal (Pn-Mn)", "Design (Pr-Mr)", then, when the
// load point is drawn, "User e" (when drawn), "User Pu, Mu" and "User Pu, Mu Line". Its texts are
// English in both languages.
plot::Figure interaction_figure(const PlotPoints& points, const PlotUser& user, const PlotOptions& options);

}  // namespace corvalen::interaction
