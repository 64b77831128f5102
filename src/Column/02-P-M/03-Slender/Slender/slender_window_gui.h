#pragma once

#include "Column/02-P-M/01-OneDirection/P-M/pm_window_gui.h"

namespace corvalen::Slender {

// The interaction-diagram window with a slender-column option: ticked, the end moments, K, Lu,
// β_dns and the curvature take the place of Mu, the larger end moment is magnified for a column
// without sway and (Pu, Mc) is checked against the design diagram.
class MainWindow : public PM::MainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(QWidget* parent = nullptr);
};

}  // namespace corvalen::Slender
