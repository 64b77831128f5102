#pragma once

#include "Column/02-P-M/interaction/interaction_frame_gui.h"

namespace corvalen::PM {

// The interaction diagram of a column section with layers of bars: five points, the steel ratio
// and the load point's verdict; the plot, the point details and the section drawing.
class MainWindow : public interaction::InteractionFrame {
  Q_OBJECT

 public:
  explicit MainWindow(QWidget* parent = nullptr);

 protected:
  // A window that is this one with additions (the slender-column window) brings its own road.
  MainWindow(CalculationRoad road, interaction::InteractionLayout layout, QWidget* parent);
};

}  // namespace corvalen::PM
