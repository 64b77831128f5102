#pragma once

#include "frame/card_frame_gui.h"

namespace corvalen::RambergOsgood {

// The strand stress-strain window: the strand's ultimate strength and modulus and the power
// constants of each kind on three cards, the 101 strains with both curves and their errors in the
// results table, and a chart window of the curves per press.
class MainWindow : public CardFrame {
  Q_OBJECT

 public:
  explicit MainWindow(QWidget* parent = nullptr);
};

}  // namespace corvalen::RambergOsgood
