#pragma once

#include "modeller/calc.h"
#include "modeller/model_builder.h"
#include "modeller/slab_model.h"

namespace corvalen::modeller::testing {

inline ColumnRecord column_at(double x, double y, SlabPosition position = SlabPosition::below) {
  ColumnRecord c;
  c.x = x;
  c.y = y;
  c.w = 0.3;
  c.d = 0.4;
  c.h = 3.0;
  c.slab_position = position;
  return c;
}

inline CapitalRecord capital_at(double x, double y, double extent = 0.5, double h = 0.3) {
  return CapitalRecord{0, {}, x, y, extent, extent, extent, extent, h};
}

// A column on top of the slab and one under it at B2 (C1-A, C2-B), a capital there and a beam along
// Y line 2 over the first span.
inline ModelRecords stacked_columns_at_b2() {
  ModelRecords records;
  records.add_column(column_at(5, 4, SlabPosition::above));
  records.add_column(column_at(5, 4, SlabPosition::below));
  records.add_capital(capital_at(5, 4));
  records.add_beam({0, {}, 0, 3.8, 5, 0.4, 0.4, 0.6});
  return records;
}

// A model as a refresh leaves it: records built from `inputs`, areas from the default shear-punch
// inputs when asked.
inline ModelState built_state(const GeometryInputs& inputs, ModelRecords records = {}, bool with_areas = false) {
  ModelState state;
  state.records = std::move(records);
  state.grid = build_model(inputs, state.records).grid;
  if (with_areas)
    state.areas = calculate_areas(attach_capitals(state.records.columns, state.records.capitals), state.grid, AreaInputs{});
  return state;
}

// The default grid with automatic columns under the slab (C1-B to C12-B, C5-B at B2) and areas.
inline ModelState default_with_columns() {
  GeometryInputs in;
  in.auto_columns = true;
  return built_state(in, {}, true);
}

}  // namespace corvalen::modeller::testing
