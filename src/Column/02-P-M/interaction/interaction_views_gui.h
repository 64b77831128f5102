#pragma once

#include "Column/02-P-M/interaction/interaction_dialogs_gui.h"
#include "frame/calculator.h"

// What the interaction windows' view buttons open.
namespace corvalen::interaction {

// e, Pu and Mu as typed at the press (a blank field is absent).
PlotUser user_from_fields(const FrameInputs& inputs);

// The plot of the kept results table with the user's items, modally.
void open_plot(const ViewContext& view, const PlotUser& user, WindowKind kind);
// The point records of the last calculation, modally.
void open_details(const InteractionPoints& points, const ViewContext& view, WindowKind kind);

}  // namespace corvalen::interaction
