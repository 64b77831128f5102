#pragma once

#include "Wall/01-Bearing-Wall/BearingWall/wall_section_drawing.h"
#include "frame/painted_view_dialog_gui.h"

class QPushButton;

// The bearing wall's section view and its dialog, drawn from the last successful design.
namespace corvalen::BearingWall {

class WallSectionView : public FixedValuesView {
  Q_OBJECT
 public:
  WallSectionView(const View& view, Language language, QWidget* parent = nullptr);
};

// "Wall Section View": the view over a centred row of the full-screen button, which names the
// state its next press leads to, and Save Image.
class WallSectionDialog : public PaintedViewDialog {
  Q_OBJECT
 public:
  WallSectionDialog(QWidget* owner, const View& view, Language language);
  QPushButton* fullscreen_button() const { return fullscreen_; }
  // Full screen when it is not, normal size when it is; the button follows.
  void toggle_fullscreen();

 private:
  QPushButton* fullscreen_;
};

}  // namespace corvalen::BearingWall
