/*
 * Carries out the model's share of a refresh on the stored state. Build comes first, because the
 * area calculation reads the records and grid it leaves; neither step emits `changed`, so views
 * wait for publish.
 */
#include "modeller/slab_model.h"

namespace corvalen::modeller {

SlabModel::SlabModel(QObject* parent) : QObject(parent) {}

BuildReport SlabModel::build(const GeometryInputs& inputs) {
  BuildReport report = build_model(inputs, state_.records);
  state_.grid = report.grid;
  return report;
}

Outcome<AreaInputs> SlabModel::calculate_areas_and_loads(const AreaInputTexts& texts) {
  Outcome<AreaInputs> inputs = read_area_inputs(texts);
  if (inputs.ok())
    state_.areas = calculate_areas(attach_capitals(state_.records.columns, state_.records.capitals), state_.grid,
                                   inputs.value());
  return inputs;
}

}  // namespace corvalen::modeller
