#pragma once

#include "frame/standard_frame_gui.h"

namespace corvalen::AgCompressionOnly {

// The gross area a column needs for a factored axial load, on the scrolling two-panel frame.
class ColumnSectionGUI : public StandardFrame {
  Q_OBJECT

 public:
  explicit ColumnSectionGUI(QWidget* parent = nullptr);
};

}  // namespace corvalen::AgCompressionOnly
