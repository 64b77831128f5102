#pragma once

#include "frame/table_frame_gui.h"

namespace corvalen::WallFoothing {

// The wall footing calculator: the table frame with its footing-design and development-length
// tabs, their two results tables and the footing's section view.
class WallFootingGUI : public TableFrame {
  Q_OBJECT

 public:
  explicit WallFootingGUI(QWidget* parent = nullptr);
};

}  // namespace corvalen::WallFoothing
