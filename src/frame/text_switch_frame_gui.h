#pragma once

// The text-switch form: a layout over a calculation road (frame/calculation_road.h) with the
// standard frame's look, whose language selector always lists the current language first and is
// read by the chosen item's text. A switch relabels the window in place, keeps every option
// list's choice and calculates the held results again in the new language (a failure then shows
// as any failure does, in the new language).
//
//   OneWaySlabDesignGUI::OneWaySlabDesignGUI(QWidget* parent)
//       : TextSwitchFrame(make_road(calculator()), slab_layout(), parent) {}
//
// with layout() a TextSwitchLayout: the guide picture above the inputs, the table's empty rows,
// column widths and fixed width, the input grid's rows. Its `language_combo` texts are the two
// languages with the current one first (["فارسی", "English"] under fa, ["English", "فارسی"] under
// en). The window is one tab: a scrolling input panel (guide picture, labels and entries, then
// Calculate, Export and the view buttons one per row under the entries) beside the results panel.

#include <QMetaObject>
#include <QString>
#include <vector>

#include "frame/calculator_frame_gui.h"
#include "frame/standard_frame_gui.h"

class QGridLayout;
class QLabel;
class QTabWidget;

namespace corvalen {

class GuidePicture;

struct TextSwitchLayout {
  QString guide_picture;  // file name in <folder>/Guide-Pic, shown above the inputs; empty: none
  TableSpec table{0, {150, 200, 250, 100, 60}, 800};
  int input_rows = 0;     // input-grid rows kept at least 40 px high (inputs and buttons)
  std::vector<int> panel_min_widths{450, 800};  // the input column and the results column
  int label_min_width = 250, editor_min_width = 150;  // while the input panel has room for them
};

class TextSwitchFrame : public CalculatorFrame {
  Q_OBJECT

 public:
  TextSwitchFrame(CalculationRoad road, TextSwitchLayout layout, QWidget* parent = nullptr);
  ~TextSwitchFrame() override;

  QLabel* language_label() const { return language_label_; }
  QTabWidget* tab_widget() const { return tab_widget_; }
  GuidePicture* guide_image() const { return guide_image_; }  // nullptr without picture
  QLabel* results_label() const { return results_label_; }

 public slots:
  // Goes by the chosen item's text: "English" or "فارسی"; any other text, and the current
  // language, change nothing.
  void change_language(int index) override;
  // Relabels the window in the current language, refills the selector with it first, loads the
  // guide picture again, calculates held results again and runs the gate.
  void update_ui_texts();

 private:
  void build();
  void build_input_grid(QGridLayout* grid, QWidget* panel, int first_row);
  void relabel();
  void fill_language_list();
  void attach_language_list();
  void reload_guide_picture();

  TextSwitchLayout layout_;
  QLabel* language_label_ = nullptr;
  QTabWidget* tab_widget_ = nullptr;
  GuidePicture* guide_image_ = nullptr;
  QLabel* results_label_ = nullptr;
  QMetaObject::Connection language_connection_;
};

}  // namespace corvalen
