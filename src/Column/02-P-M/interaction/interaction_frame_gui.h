#pragma once

// The frame of the interaction-diagram and slender-column windows: a layout over a calculation
// road (frame/calculation_road.h) with a layers table. Language panel; one input tab of two
// scrolling panels: the inputs (fields, option lists and check boxes in declared order, the
// layers table, then Add Layer, Remove Last Layer, Calculate, Export, the view buttons and Show
// Section) and the results (label and table). The gate is the calculator's own over the fields
// and the layers table; Show Section draws what is typed at the press.

#include <QStringList>
#include <array>
#include <functional>
#include <map>

#include "Column/02-P-M/interaction/interaction_dialogs_gui.h"
#include "Column/02-P-M/interaction/section_fields_gate.h"
#include "frame/calculator_frame_gui.h"

class QCheckBox;
class QGridLayout;
class QTabWidget;

namespace corvalen::interaction {

struct InteractionLayout {
  WindowKind kind = WindowKind::interaction_diagram;
  // The calculator's gate over the inputs as they stand, layer cells and check boxes included.
  std::function<Gate(const FrameInputs&)> gate;
  // View buttons that keep the state the last Calculate gave them while inputs change.
  QStringList calculate_only_views;
};

class InteractionFrame : public CalculatorFrame {
  Q_OBJECT

 public:
  InteractionFrame(CalculationRoad road, InteractionLayout layout, QWidget* parent = nullptr);
  ~InteractionFrame() override;

  WindowKind kind() const { return layout_.kind; }
  QTableWidget* layers_table() const { return layers_table_; }
  QLabel* layers_label() const { return layers_label_; }
  QPushButton* add_layer_button() const { return add_layer_button_; }
  QPushButton* remove_layer_button() const { return remove_layer_button_; }
  QPushButton* section_button() const { return section_button_; }
  QCheckBox* check(const QString& key) const;
  QLabel* language_label() const { return language_label_; }
  QTabWidget* tab_widget() const { return tab_widget_; }
  QLabel* results_label() const { return results_label_; }

 public slots:
  void change_language(int index) override;
  void update_ui_texts();
  void update_calculate_button() override;
  void add_layer_row();
  void remove_layer_row();
  void show_section();

 protected:
  void add_layout_inputs(FrameInputs& raw) const override;

 private:
  void build();
  void build_inputs(QGridLayout* grid, QWidget* panel);
  void relabel();
  void size_results();
  void fit_widths();
  const std::array<int, 7>& column_widths() const;

  InteractionLayout layout_;
  std::map<QString, QCheckBox*> checks_;
  QTableWidget* layers_table_ = nullptr;
  QLabel* layers_label_ = nullptr;
  QPushButton* add_layer_button_ = nullptr;
  QPushButton* remove_layer_button_ = nullptr;
  QPushButton* section_button_ = nullptr;
  QLabel* language_label_ = nullptr;
  QTabWidget* tab_widget_ = nullptr;
  QLabel* results_label_ = nullptr;
  QWidget* inputs_area_ = nullptr;
  bool filled_ = false;  // a calculation has filled the results table
};

}  // namespace corvalen::interaction
