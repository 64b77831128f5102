#pragma once

#include <optional>
#include <vector>

#include "Column/02-P-M/interaction/interaction_points.h"
#include "Column/02-P-M/interaction/layers_table.h"
#include "Column/02-P-M/interaction/point_rows.h"
#include "Column/02-P-M/interaction/section_fields_gate.h"
#include "base/calculated.h"
#include "base/frame_inputs.h"
#include "base/language.h"
#include "base/outcome.h"
#include "base/texts_table.h"

// Five points of the interaction diagram of a rectangular column section with layers of bars,
// the gross steel ratio and whether a factored load point lies inside the design diagram.
namespace corvalen::PM {

using formulas::ColumnType;
using interaction::BarLayer;

// The window's texts in both languages: labels, buttons, the layers table, the results table's
// headers and row names (`point_names`), messages.
const TextsTable& texts();

struct Inputs {
  double fc = 0;  // MPa
  double fy = 0;  // MPa
  double b = 0;   // mm
  double h = 0;   // mm
  std::optional<double> pu;  // kN, absent when blank
  std::optional<double> mu;  // kN·m, absent when blank
  ColumnType column_type = ColumnType::tied;
  std::vector<BarLayer> layers;  // as read from the table (interaction::read_layers), any order
};

struct Payload {
  interaction::InteractionPoints points;  // the five points and their records
  std::optional<double> user_pu, user_mu;
  std::optional<bool> inside;  // set when both Pu and Mu were typed (0 counts as typed)
};

// The six rows of the results table at full precision (the shortest text that reads back), the
// last holding "ρg = ...%" and, when Pu and Mu are both given, "; " and the inside or outside
// message. Fewer than two layers are refused with `error_few_layers`; the search for point E
// fails with its own English message; a value out of range is a failure.
Outcome<Calculated<Payload>> calculate(const Inputs& in, Language language);

// The window's gate: fc, fy, b, h and cover > 0, e, pu and mu ≥ 0 when typed, then the layers
// table (interaction::window_gate). `fields` holds the eight fields by key.
interaction::Gate gate(const FrameInputs& fields, const std::vector<interaction::LayerCells>& rows);

}  // namespace corvalen::PM
