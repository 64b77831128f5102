#pragma once

#include <QPointF>
#include <QString>
#include <QStringList>
#include <vector>

#include "Pre-StressConcrete/05-Beam-Bridge/01-Check-Stress/StressBeam-Bridge/stress_beam_bridge.h"
#include "plot/figure.h"

// The girder's four chart windows as figures: the cross-section with its centroid, the section
// with the strand centre at a position along the span, the fibre stresses along half the span and
// the strand profile along half the span. The station charts plot the station rows' texts read
// back, so they show the two-decimal values of the station table.
namespace corvalen::StressBeamBridge {

enum class ChartKind { section, strand_section, stresses, strand_profile };

// The window's title in a language.
QString chart_window_title(ChartKind kind, Language language);

// The section's twelve corners (mm), symmetric about x = 0, from the bottom left; the zeros of a
// T-section or a rectangle collapse the missing parts.
std::vector<QPointF> section_outline(const Geometry& g);

// The view around the section: a margin of a fifth of its larger extent on every side.
struct SectionView {
  double x_min, x_max, y_min, y_max;
};
SectionView section_view(const Geometry& g);

plot::Figure section_figure(const Geometry& g, Language language);

// The strand position window: its controls run from 0 to the whole part of the span in mm.
int position_maximum(const ProfileData& profile);

struct StrandPosition {
  int X = 0;          // mm along the span
  double e = 0;       // mm
  double height = 0;  // strand centre above the bottom fibre, Yo − e, mm
};
// A position whose eccentricity is no finite number fails with its description.
Outcome<StrandPosition> strand_position(const Geometry& g, const ProfileData& profile, int X_mm);

// "X: 10000 mm | Eccentricity (e): 300.00 mm | Strand Height: 250.00 mm"
QString strand_position_info(const StrandPosition& p);

plot::Figure strand_position_figure(const Geometry& g, const StrandPosition& p);

// Tensile stresses (σ_ti, σ_ts) above, compressive ones (σ_ci, σ_cs, σ_sus) below, over X.
plot::Figure stress_figure(const std::vector<QStringList>& station_rows, Language language);

// The strand heights over X between the beam's bottom and top, with the centroid line.
plot::Figure strand_profile_figure(const std::vector<QStringList>& station_rows, const Geometry& g,
                                   Language language);

}  // namespace corvalen::StressBeamBridge
