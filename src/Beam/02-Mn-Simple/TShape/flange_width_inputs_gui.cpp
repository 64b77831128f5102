/*
 * Describes the width inputs and frame settings for T-section windows built from a FrameSpec, and
 * switches the visible inputs when the width method changes.
 */
#include "Beam/02-Mn-Simple/TShape/flange_width_inputs_gui.h"

namespace corvalen::tshape {

std::vector<InputSpec> flange_width_inputs() {
  // bw and be share grid row 1, and Sw and bw_manual share row 2. This works because
  // show_flange_width_mode shows only one of each pair at a time.
  return {InputSpec::option("calculation_mode").at_row(0),
          InputSpec::field("bw").at_row(1),
          InputSpec::field("be").at_row(1),
          InputSpec::field("Sw").at_row(2),
          InputSpec::field("bw_manual").at_row(2),
          InputSpec::field("Ln").at_row(3),
          InputSpec::option("beam_type").at_row(4)};
}

FrameSpec section_design_spec(const TextsTable& texts, const QString& guide_picture) {
  FrameSpec spec;
  spec.folder_path = QStringLiteral("Beam/02-Mn-Simple/TShape");
  spec.texts = texts;
  spec.inputs = flange_width_inputs();
  spec.guide_picture = guide_picture;
  spec.table.initial_rows = 0;
  spec.failure_display = FailureDisplay::empty_table;
  return spec;
}

void show_flange_width_mode(StandardFrame& window, int index) {
  // The two key lists get opposite visibility, so a new width input belongs in exactly one of
  // them.
  const bool automatic = index == 0;
  for (const char* key : {"bw", "Sw", "Ln", "beam_type"}) window.set_input_visible(key, automatic);
  for (const char* key : {"be", "bw_manual"}) window.set_input_visible(key, !automatic);
}

}  // namespace corvalen::tshape
