#pragma once

#include <vector>

#include "Slab/03-Joist/Joist/joist.h"
#include "frame/figure_dialog_gui.h"

class QCheckBox;
class QPushButton;

// The joist window's two plot dialogs. They speak English whatever the window's language and
// follow the application's layout direction (their rows of controls run right to left while the
// window is Persian); the plots themselves are never mirrored.
namespace corvalen::Joist {

// The shell both share: the figure over a row of check boxes (all checked at opening; a change
// redraws) and a row of Save Image and Full Screen.
class JoistPlotDialog : public FigureDialog {
  Q_OBJECT
 public:
  JoistPlotDialog(QWidget* owner, const char* title_key, std::vector<const char*> check_keys, const PlotValues& plot);

  const PlotValues& plot_values() const { return plot_; }
  QCheckBox* check(int index) const { return checks_.at(index); }
  QPushButton* save_button() const { return save_button_; }
  QPushButton* fullscreen_button() const { return fullscreen_button_; }
  bool is_fullscreen() const { return is_fullscreen_; }

  void update_plot() { redraw(); }
  // Full screen and "Exit Full Screen", or normal size and "Full Screen" again.
  void toggle_fullscreen();
  // Asks for a PNG or JPEG file and writes the figure as drawn; a failed write is reported.
  void save_image();

 protected:
  bool checked(int index) const;

 private:
  PlotValues plot_;
  std::vector<QCheckBox*> checks_;
  QPushButton* save_button_;
  QPushButton* fullscreen_button_;
  bool is_fullscreen_ = false;
};

// "Shear Diagram" of the rib, with "Show Labels".
class ShearDiagramView : public JoistPlotDialog {
  Q_OBJECT
 public:
  ShearDiagramView(const PlotValues& plot, QWidget* owner);

 protected:
  void describe(plot::Figure& figure) override;
};

// "Slab Section" of one rib with its blocks and topping, with "Show Rebars" and "Show Dimensions".
class SlabView : public JoistPlotDialog {
  Q_OBJECT
 public:
  SlabView(const PlotValues& plot, QWidget* owner);

 protected:
  void describe(plot::Figure& figure) override;
};

}  // namespace corvalen::Joist
