#pragma once

#include <vector>

#include "plot/figure.h"

namespace corvalen::SectionICrackUnCrack {

// The section as typed when Show Section is pressed, in mm.
struct SectionGeometry {
  double b, h, d, d_prime, n_t, ds, n_prime, ds_prime, cover;
};

// No layer draws more bars than this: a huge typed count would otherwise keep the only thread
// busy drawing circles that overlap into one black band anyway.
inline constexpr int kMaxDrawnBars = 1000;

// x of each bar of a layer: one bar at b/2; otherwise the whole part of the count, from the
// cover on in steps of (b - 2 cover)/(count - 1); none for a count of 0 or below.
std::vector<double> bar_positions(double count, double b, double cover);

// The distance between the section and its first dimension lane, and between lanes: a tenth of
// the larger of b and h (50 mm when neither is a positive number), so the dimensions keep their
// look whatever the section's size.
double dimension_lane(const SectionGeometry& section);

// The section drawing: one axes with equal scales, the concrete, both bar layers, and the
// dimensions b, h, d and d' on dimension lines outside the section with their texts beside them,
// heights measured up from the bottom face.
void plot_section(plot::Figure& figure, const SectionGeometry& section);

}  // namespace corvalen::SectionICrackUnCrack
