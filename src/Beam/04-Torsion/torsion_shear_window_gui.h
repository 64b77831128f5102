#pragma once

#include "Beam/04-Torsion/torsion_plot_data.h"
#include "Beam/04-Torsion/torsion_shear_design.h"
#include "frame/calculator.h"
#include "frame/standard_frame_gui.h"

// What both shear-and-torsion beam calculators declare alike: their 18 inputs (the span type shown
// for a frame, the middle shear for a simply supported beam), three plot buttons opening
// stand-alone figure windows from the kept plot record, and the window's layout.
namespace corvalen::torsion_shear {

Calculator<Inputs, TorsionPlotData> calculator(CatalogEntry entry, TextsTable texts,
                                               Calculation<Inputs, TorsionPlotData> calculate);
StandardLayout window_layout(int table_rows);

}  // namespace corvalen::torsion_shear
