#pragma once

#include <vector>

#include "Column/02-P-M/interaction/bar_layer.h"
#include "Column/02-P-M/interaction/interaction_points.h"
#include "support/fuzz_checks.h"
#include "support/fuzz_draw.h"

namespace corvalen::fuzzing {

// The rows of the layers table: up to eight layers of n, db and d. Gated, every cell is a number
// > 0 and two layers at least stand (the gate's rule); raw, any count and any values. Rows past
// the example's start from its last layer.
inline void draw_layers(Draw& d, std::vector<interaction::BarLayer>& layers) {
  const std::vector<interaction::BarLayer> example = layers;
  const int rows = d.count(static_cast<int>(example.size()), 8);
  layers.clear();
  for (int i = 0; i < rows; ++i) {
    interaction::BarLayer row =
        example.empty() ? interaction::BarLayer{} : example[std::min<std::size_t>(i, example.size() - 1)];
    d.positive(row.n);
    d.positive(row.db);
    d.positive(row.d);
    layers.push_back(interaction::make_layer(row.n, row.db, row.d));
  }
  if (layers.size() < 2) d.refuse();
}

// The steel of a gated section: its area and its ratio to the gross area.
inline Quantities steel_quantities(const interaction::InteractionPoints& points) {
  return {{"Ast", points.Ast}, {"rho_g", points.rho_g}};
}

}  // namespace corvalen::fuzzing
