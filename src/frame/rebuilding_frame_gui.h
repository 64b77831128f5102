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
#include <vector>

#include "frame/calculator_frame_gui.h"

class QGridLayout;
class QLabel;
class QLineEdit;
class QScrollArea;

namespace corvalen {

// The style sheets of the frame by name: main_window, panel, label, line_edit, combo_box,
// button, table, results_label.
const std::map<QString, QString>& rebuilding_frame_styles();

// Fields laid out as a small table under a heading: the heading across both columns, the column
// heads in the second column, then one row per label with its two fields side by side (each
// field showing its column's head as placeholder). The fields are declared inputs like any other;
// the group stands where its first field is declared.
struct FieldPairs {
  struct Row {
    QString label_key;
    QString first, second;  // input keys
  };
  QString title_key;
  QString heads_key;  // a list of two texts
  std::vector<Row> rows;
};

struct RebuildingLayout {
  std::map<QString, QString> styles;  // empty: rebuilding_frame_styles()
  // The language switch sets the layout direction of the whole application rather than of the
  // window (right to left from the start); the window gives back the direction it found on close.
  bool application_direction = false;
  // Every entry admits only texts that are, or can still become, a decimal number.
  bool decimal_entries = false;
  std::vector<FieldPairs> field_pairs;
  // Empty: the table's columns share its width. Otherwise the widths they take while the table has
  // room (narrower together when it has not), the last column stretching to the table's edge.
  std::vector<int> column_widths;
};

class RebuildingFrame : public CalculatorFrame {
  Q_OBJECT

 public:
  explicit RebuildingFrame(CalculationRoad road, RebuildingLayout layout = {}, QWidget* parent = nullptr);
  ~RebuildingFrame() override;

  bool gates_calculate() const override { return false; }
  const RebuildingLayout& layout_spec() const { return layout_; }
  QString style(const QString& name) const;
  QGridLayout* inputs_layout() const { return inputs_layout_; }
  QLabel* results_label() const { return results_label_; }

 public slots:
  void update_inputs();
  void update_table_headers();
  void change_language(int index) override;

 private:
  QLineEdit* make_entry(const InputSpec& input, QWidget* parent);
  int add_field_pairs(const FieldPairs& pairs, int row);
  void set_direction(Qt::LayoutDirection direction);

  RebuildingLayout layout_;
  Qt::LayoutDirection direction_found_ = Qt::LeftToRight;
  QGridLayout* inputs_layout_ = nullptr;
  QScrollArea* inputs_scroll_ = nullptr;
  QLabel* results_label_ = nullptr;
};

}  // namespace corvalen
