#pragma once

#include <ostream>

namespace corvalen {
class FigureWindow;
}

namespace corvalen::CreepCol {

// The size-and-time factor chart as a program of its own, beside the creep calculator (the launcher
// does not open it): writes the Kc of its chosen ratio and time to `console` and shows the chart in
// a figure window. Returns the window, or nullptr after writing why the chart could not be drawn.
FigureWindow* run_ks_chart(std::ostream& console);

}  // namespace corvalen::CreepCol
