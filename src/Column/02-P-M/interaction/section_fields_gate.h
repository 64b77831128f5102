#pragma once

#include <initializer_list>
#include <vector>

#include "Column/02-P-M/interaction/layers_table.h"
#include "base/frame_inputs.h"

namespace corvalen::interaction {

// The interaction windows' gate over what is typed: Calculate and Show Section on or off, and
// whether a read text is not a number (which turns every action button off, held results or not;
// Export, the plot and the details follow the held results otherwise).
struct Gate {
  bool calculate = false;
  bool show_section = false;
  bool non_number = false;
};

// Every `positive` field a number > 0 (blank counts as 0), every typed `non_negative` field ≥ 0;
// then, while Calculate is still on, the layers table: two valid layers at least and no partly
// filled row. Show Section needs b, h and cover > 0 and one valid layer. A text that is not a
// number in an examined field or in a layer cell that a scan reads sets `non_number`.
Gate window_gate(const FrameInputs& fields, std::initializer_list<const char*> positive,
                 std::initializer_list<const char*> non_negative, const std::vector<LayerCells>& rows);

}  // namespace corvalen::interaction
