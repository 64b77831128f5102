#pragma once

#include <QString>
#include <vector>

#include "Column/02-P-M/interaction/layers_table.h"
#include "base/frame_inputs.h"
#include "frame/calculator.h"

// How the interaction windows hand their layers table and their check box to the calculation
// road: the layout puts them into the inputs as they stand, and these bindings read them back
// into a calculator's Inputs.
namespace corvalen::interaction {

inline const QString kLayersKey = QStringLiteral("layers");

// The layers table's cells as fields "layers/<row>/n", "layers/<row>/db" and "layers/<row>/d".
void put_layer_cells(FrameInputs& raw, const std::vector<LayerCells>& rows);
// The cells put there, in table order.
std::vector<LayerCells> layer_cells(const FrameInputs& raw);

// A check box as an option of two items: 0 unticked, 1 ticked (so inputs switch by it).
void put_check(FrameInputs& raw, const QString& key, bool ticked);
bool is_ticked(const FrameInputs& raw, const QString& key);

// The layers table bound to an Inputs member: the rows whose three cells are typed, as layers.
// A cell of such a row that is not a number leaves the calculation unread.
template <class In>
Input<In> layers_input(std::vector<BarLayer> In::*member) {
  return Input<In>(road_detail::spec_of(InputSpec::Kind::layout, "layers"),
                   [member](In& in, const FrameInputs& raw, const InputSpec&) {
                     Outcome<std::vector<BarLayer>> layers = read_layers(layer_cells(raw));
                     if (layers.ok()) in.*member = std::move(layers.value());
                     return layers.ok();
                   });
}

// A check box bound to a bool member.
template <class In>
Input<In> check_input(const char* key, bool In::*member) {
  return Input<In>(road_detail::spec_of(InputSpec::Kind::layout, key),
                   [member](In& in, const FrameInputs& raw, const InputSpec& spec) {
                     in.*member = is_ticked(raw, spec.key);
                     return true;
                   });
}

// The fields both interaction windows open with: fc, fy, b and h, the side cover (read by the
// section drawing alone), e (read by the plot alone) and Pu.
template <class In>
std::vector<Input<In>> section_inputs() {
  return {field("fc", &In::fc),         field("fy", &In::fy),
          field("b", &In::b),           field("h", &In::h),
          unread_field<In>("cover"),    unread_field<In>("e").optional(),
          field("pu", &In::pu).optional()};
}

}  // namespace corvalen::interaction
