#pragma once

#include <vector>

#include "frame/standard_frame_gui.h"

// The effective-width inputs the T-section moment and steel calculators share: the method list,
// then bw | be, Sw | bw_manual, Ln and the beam-type list in grid rows 0 to 4.
namespace corvalen::tshape {

std::vector<InputSpec> flange_width_inputs();

// The frame of the moment and the steel calculator: the T-section catalog folder, the width
// inputs above, no rows before the first result, and a failure that empties the table. Their
// further inputs follow from grid row 5.
FrameSpec section_design_spec(const TextsTable& texts, const QString& guide_picture);

// Index 0 (automatic) shows bw, Sw, Ln and the beam type and hides be and bw_manual; any other
// index the reverse. Typed texts stay.
void show_flange_width_mode(StandardFrame& window, int index);

}  // namespace corvalen::tshape
