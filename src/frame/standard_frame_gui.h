#pragma once

// The standard calculator frame: a layout over a calculation road (frame/calculation_road.h,
// where the guide to declaring a calculator stands). Language panel; one input tab holding the
// input grid, the guide picture and the results table; Calculate, the view buttons and Export;
// the language switch, which relabels in place (option lists keep their chosen items).
//
//   MnCalcGUI::MnCalcGUI(QWidget* parent)
//       : StandardFrame(make_road(calculator()), layout(), parent) {}
//
// with layout() a StandardLayout: the guide picture, the table's first rows and column widths,
// the three-panel or the scrolling two-panel layout, and finer settings where a window differs.
// Every label is the buddy of its field or option list, so a field's accessible name is its
// label's text in the current language.

#include <QString>
#include <QStringList>
#include <vector>

#include "frame/calculator_frame_gui.h"
#include "frame/fitting_widgets_gui.h"

class QGridLayout;
class QLabel;
class QTabWidget;
class QTableWidget;

namespace corvalen {

struct TableSpec {
  int initial_rows = 0;                                    // empty rows before the first result
  std::vector<int> column_widths{150, 200, 250, 100, 60, 80};
  int width = 850;                                         // the table's width where there is room
};

class ResultsTable;

// A panel of a frame's tab (object name "framePanel" in the frame's style sheet).
QWidget* make_panel(QWidget* parent);
// The results table of a frame: the headers' count of columns, the table's empty rows, column
// widths and preferred width as `spec` gives them, cells not editable. The headers' texts are set
// by the relabelling.
ResultsTable* make_results_table(QWidget* parent, const QStringList& headers, const TableSpec& spec);
// Once the table is registered (CalculatorFrame::set_results_table): the column widths `spec` gives
// are the ones its columns take while the table has room.
void prefer_column_widths(QTableWidget* table, const TableSpec& spec);
// A frame's results panel: the results label above the results table (margins 20, spacing 12).
struct ResultsPanel {
  QWidget* panel;
  QLabel* label;
  ResultsTable* table;
};
ResultsPanel make_results_panel(QWidget* parent, const QStringList& headers, const TableSpec& spec);

enum class FrameLayout {
  three_panel,          // inputs | guide picture | results; 1450 x 750
  scrolling_two_panel,  // inputs | results, each panel scrolling; 1600 x 800, no picture
};

// Finer layout settings where a calculator's window differs from its layout's defaults.
// A negative number or an empty list keeps the default.
struct LayoutSpec {
  // Sizes are preferred: a screen too small for them gets a window that fits, its panels scrolling.
  int window_width = -1, window_height = -1;  // 1450 x 750; two-panel 1600 x 800
  std::vector<int> panel_min_widths;          // 450, 350, 450; two-panel 900, 450
  bool scrolling_panels = false;              // three panels with the inputs and results scrolling
  int input_spacing = -1;                     // 12; two-panel 5
  int label_min_width = -1, editor_min_width = -1;  // 200, 150; two-panel 300, 250
  int button_column = 1;                            // 0: in the label column, aligned left
  int editor_column_span = 1;                 // grid columns an editor or option list spans from column 1
  std::vector<int> extra_column_min_widths;   // minimum widths of grid columns 2, 3, ...
};

// The wide three-panel window with scrolling inputs and results (1600 x 800, panels 550, 350 and
// 450, labels 300 and editors 250 wide).
LayoutSpec wide_scrolling_layout();

struct StandardLayout {
  StandardLayout() = default;
  StandardLayout(QString picture, TableSpec results) : guide_picture(std::move(picture)), table(std::move(results)) {}

  QString guide_picture;  // file name in <folder>/Guide-Pic; empty: none
  TableSpec table;
  FrameLayout layout = FrameLayout::three_panel;
  bool has_export = true;
  int min_input_rows = 0;  // grid rows kept at least 40 px high beyond the inputs' own rows
  LayoutSpec look;
};

class StandardFrame : public CalculatorFrame {
  Q_OBJECT

 public:
  StandardFrame(CalculationRoad road, StandardLayout layout, QWidget* parent = nullptr);
  ~StandardFrame() override;

  const StandardLayout& layout_spec() const { return layout_; }
  QLabel* language_label() const { return language_label_; }
  QTabWidget* tab_widget() const { return tab_widget_; }
  GuidePicture* guide_image() const { return guide_image_; }  // nullptr without picture
  QLabel* results_label() const { return results_label_; }

 public slots:
  void change_language(int index) override;
  // Relabels the window in the current language, then finishes the switch.
  void update_ui_texts();

 private:
  void build();
  void build_input_grid(QGridLayout* grid, QWidget* panel);
  void relabel();
  void reload_guide_picture();

  StandardLayout layout_;
  QLabel* language_label_ = nullptr;
  QTabWidget* tab_widget_ = nullptr;
  GuidePicture* guide_image_ = nullptr;
  QLabel* results_label_ = nullptr;
};

}  // namespace corvalen
