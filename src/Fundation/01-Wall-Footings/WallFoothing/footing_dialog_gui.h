#pragma once

#include "Fundation/01-Wall-Footings/WallFoothing/footing_section_drawing.h"
#include "frame/painted_view_dialog_gui.h"

// The wall footing's section view and its dialog, drawn from the last successful design.
namespace corvalen::WallFoothing {

class FootingView : public FixedValuesView {
  Q_OBJECT
 public:
  explicit FootingView(const View& view, QWidget* parent = nullptr);
};

// "Footing View": the view over one Save Image button.
class FootingDialog : public PaintedViewDialog {
  Q_OBJECT
 public:
  FootingDialog(QWidget* owner, const View& view, Language language);
};

}  // namespace corvalen::WallFoothing
