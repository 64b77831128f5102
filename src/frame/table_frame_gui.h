#pragma once

// The table frame: a layout over a calculation road (frame/calculation_road.h) for calculators
// whose results are several tables of six texts (frame/table_frame.h). Two scrolling panels side
// by side: the inputs (the language row, the input tabs or one box of fields, then Calculate,
// Export and the view buttons) and the result tabs, one table each. The language list holds the
// current language first and is read by the chosen item's text; a switch relabels the window in
// place (option lists keep their items, fields their texts) and shows the kept tables again as
// they were computed, under the headers of the new language. Export and the views follow the
// kept results alone: editing a field never closes them.
//
//   WallFootingGUI::WallFootingGUI(QWidget* parent) : TableFrame(calculator(), window_layout(), parent) {}
//
// with calculator() made by table_calculator() and window_layout() a TableLayout with the same result
// tabs. Every label is the buddy of its field or option list.

#include <QRect>
#include <QString>
#include <exception>
#include <vector>

#include "base/dialogs_gui.h"
#include "base/modal_gui.h"
#include "frame/calculator_frame_gui.h"
#include "frame/frame_texts.h"
#include "frame/table_frame.h"

class QGridLayout;
class QLabel;
class QTabWidget;
class QTableWidget;
class QVBoxLayout;

namespace corvalen {

// An input tab: its text and the first input it holds (it holds the inputs up to the next tab's).
struct InputTab {
  QString tab_key;
  QString first_input;
};

struct TableLayout {
  QRect geometry{10, 50, 1600, 850};  // before the launcher maximizes the window
  // Preferred widths of the two panels; on a smaller screen they give way.
  int inputs_min_width = 600;
  int results_min_width = 950;
  std::vector<InputTab> input_tabs;  // none: every input in one box, without tabs
  std::vector<ResultTab> results;    // one table each, in tab order
  bool results_tabbed = true;        // false: the one table alone, without a tab widget
};

class TableFrame : public CalculatorFrame {
  Q_OBJECT

 public:
  template <class In, class View>
  TableFrame(Calculator<In, TabulatedResult<View>> calculator, TableLayout layout, QWidget* parent = nullptr)
      : TableFrame(make_road(std::move(calculator)), std::move(layout), &::corvalen::kept_tables<View>, parent) {}
  ~TableFrame() override;

  QString table_headers_key() const override;
  const TableLayout& layout_spec() const { return layout_; }
  QLabel* language_label() const { return language_label_; }
  QTabWidget* input_tabs() const { return input_tabs_; }    // nullptr for the one box
  QTabWidget* result_tabs() const { return result_tabs_; }  // nullptr for the one table
  QTableWidget* table(int index) const;
  // The tables of the last successful calculation (nullptr while none is kept).
  const std::vector<TableRows>* kept_tables() const { return kept_(road()); }

 public slots:
  // The text of the chosen item decides: "English" English, any other Persian.
  void change_language(int index) override;
  // Relabels the window in the current language and shows the kept tables again.
  void update_ui_texts();
  void update_calculate_button() override;

 protected:
  void results_shown() override;

 private:
  using KeptTables = const std::vector<TableRows>* (*)(const CalculationRoad&);
  TableFrame(CalculationRoad road, TableLayout layout, KeptTables kept, QWidget* parent);

  void build();
  QWidget* build_inputs_panel();
  QWidget* build_results_panel();
  void setup_input_fields(QGridLayout* grid, QWidget* parent, size_t from, size_t to);
  QTableWidget* make_table(QWidget* parent);
  void relabel();
  void populate_table(int index);

  TableLayout layout_;
  KeptTables kept_;
  QLabel* language_label_ = nullptr;
  QTabWidget* input_tabs_ = nullptr;
  QTabWidget* result_tabs_ = nullptr;
  std::vector<QTableWidget*> tables_;
};

// A view button's opening: the calculator's drawing dialog, built from the kept payload's values
// in the window's language and run modally. A dialog that cannot be built or shown is reported
// ("Could not open view: {e}").
template <class Dialog, class View>
void open_drawing(const TabulatedResult<View>& kept, const ViewContext& context) {
  try {
    Dialog dialog(context.owner, kept.payload, context.language);
    run_modal(dialog);
  } catch (const std::exception& e) {
    dialogs().message(context.owner, MessageKind::critical, context.text(frame_key::error_title),
                      fill_placeholder(context.text(QStringLiteral("view_failed")), QString::fromUtf8(e.what())));
  }
}

}  // namespace corvalen
