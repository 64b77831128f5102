#pragma once

#include "frame/standard_frame_gui.h"

namespace corvalen::Compression {

// The pure axial capacity of a tied or spiral column, on the scrolling two-panel frame.
class AxialLoadGUI : public StandardFrame {
  Q_OBJECT

 public:
  explicit AxialLoadGUI(QWidget* parent = nullptr);
};

}  // namespace corvalen::Compression
