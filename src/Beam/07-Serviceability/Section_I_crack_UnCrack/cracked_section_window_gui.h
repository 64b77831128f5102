#pragma once

#include "Beam/07-Serviceability/Section_I_crack_UnCrack/section_drawing.h"
#include "frame/figure_dialog_gui.h"
#include "frame/rebuilding_frame_gui.h"

class QPushButton;

namespace corvalen::SectionICrackUnCrack {

// The section drawing in a modal figure dialog with a full-screen button (flag form).
class SectionDialog : public FigureDialog {
  Q_OBJECT
 public:
  SectionDialog(const SectionGeometry& section, Language language, QWidget* parent);

  QPushButton* fullscreen_button() const { return fullscreen_button_; }
  bool is_fullscreen() const { return is_fullscreen_; }
  void toggle_fullscreen();

 protected:
  void describe(plot::Figure& figure) override;

 private:
  SectionGeometry section_;
  QPushButton* fullscreen_button_;
  bool is_fullscreen_ = false;
};

// Gross, transformed and cracked section calculator on the rebuilding frame; Show Section draws
// the section as typed at the press.
class CrackedMomentGUI : public RebuildingFrame {
  Q_OBJECT
 public:
  CrackedMomentGUI();
};

}  // namespace corvalen::SectionICrackUnCrack
