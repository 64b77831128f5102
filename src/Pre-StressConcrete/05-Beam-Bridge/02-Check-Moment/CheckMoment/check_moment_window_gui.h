#pragma once

#include "frame/calculator_frame_gui.h"

class QGridLayout;
class QLabel;
class QPushButton;
class QTabWidget;
class QVBoxLayout;

// The prestressed flexure window: a frame of its own over the calculation road. Three selectors
// and nineteen fields in a scrolling column on the left (the span shown only for unbonded
// tendons, the web width and flange thickness only for a T-section), the six-column results
// table on the right; Calculate gated on the shown fields (zero accepted), a language switch that
// relabels in place and calculates the held results again, View Section drawing the section as
// typed at that moment, and Export of the kept rows.
namespace corvalen::CheckMoment {

class MomentCalculatorGUI : public CalculatorFrame {
  Q_OBJECT

 public:
  explicit MomentCalculatorGUI(QWidget* parent = nullptr);
  ~MomentCalculatorGUI() override;

  QLabel* language_label() const { return language_label_; }
  QTabWidget* tab_widget() const { return tab_widget_; }
  QLabel* results_label() const { return results_label_; }
  QPushButton* section_button() const { return section_button_; }

 public slots:
  // "English" when the chosen item's text holds it, Persian otherwise; the current language
  // changes nothing.
  void change_language(int index) override;
  // Relabels the window in the current language (the selectors keep their items), then
  // calculates the held results again.
  void update_ui_texts();
  // The section as typed now, in a modal dialog; counts that are no whole numbers are refused.
  void show_section_window();

 private:
  void setup_language_panel(QVBoxLayout* central);
  void setup_input_panel(QGridLayout* tab_grid);
  void setup_results_panel(QGridLayout* tab_grid);

  QLabel* language_label_ = nullptr;
  QTabWidget* tab_widget_ = nullptr;
  QLabel* results_label_ = nullptr;
  QPushButton* section_button_ = nullptr;
};

}  // namespace corvalen::CheckMoment
