#pragma once

#include "frame/table_frame_gui.h"

namespace corvalen::ColumnFooting {

// The column footing calculator: the table frame with one input tab, one results table whose
// section titles span the table, and the footing's plan view.
class ColumnFootingGUI : public TableFrame {
  Q_OBJECT

 public:
  explicit ColumnFootingGUI(QWidget* parent = nullptr);
};

}  // namespace corvalen::ColumnFooting
