#pragma once

// The rebuilding frame: a layout over a calculation road (frame/calculation_road.h) whose input
// grid is built from the texts by update_inputs() and built again on every language switch, the
// typed texts carried over; a Calculate that is never gated; and a calculation that runs again
// after a switch once Calculate has been pressed. The window is a horizontal row of an input panel
// (language selector above a scrolling grid of labels and entries, then Calculate, Export and the
// view buttons) and a results panel (results label above the table); its layout direction follows
// the language.

#include <QString>
#include <map>

#include "frame/calculator_frame_gui.h"

class QGridLayout;
class QLabel;

namespace corvalen {

// The style sheets of the frame by name: main_window, panel, label, line_edit, combo_box,
// button, table, results_label.
const std::map<QString, QString>& rebuilding_frame_styles();

struct RebuildingLayout {
  std::map<QString, QString> styles;  // empty: rebuilding_frame_styles()
};

class RebuildingFrame : public CalculatorFrame {
  Q_OBJECT

 public:
  explicit RebuildingFrame(CalculationRoad road, RebuildingLayout layout = {}, QWidget* parent = nullptr);
  ~RebuildingFrame() override;

  bool gates_calculate() const override { return false; }
  QString style(const QString& name) const;
  QGridLayout* inputs_layout() const { return inputs_layout_; }
  QLabel* results_label() const { return results_label_; }

 public slots:
  void update_inputs();
  void update_table_headers();
  void change_language(int index) override;

 private:
  RebuildingLayout layout_;
  QGridLayout* inputs_layout_ = nullptr;
  QLabel* results_label_ = nullptr;
};

}  // namespace corvalen
