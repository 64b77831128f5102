#pragma once

#include "frame/table_frame_gui.h"

namespace corvalen::BearingWall {

// The bearing wall calculator: the table frame with its fields in one box, one results table
// and the wall's section view.
class BearingWallGUI : public TableFrame {
  Q_OBJECT

 public:
  explicit BearingWallGUI(QWidget* parent = nullptr);
};

}  // namespace corvalen::BearingWall
