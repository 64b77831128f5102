#pragma once

// The standard calculator frame: language panel, one input tab (inputs, guide picture, results
// table), Calculate and Export, the language switch, the gate, the road of one calculation into
// the table, the error row and the workbook export.
//
// A calculator declares itself with a FrameSpec and derives its window from StandardFrame:
//
//   FrameSpec spec;
//   spec.folder_path = "Beam/02-Mn-Simple";          // catalog folder: resource_path, Guide-Pic
//   spec.texts = moment_simple_texts();              // TextsTable, both languages
//   spec.inputs = {InputSpec::field("b"), ...,        // label <key>_label, one line editor
//                  InputSpec::field("Es", "200000"),  // a default text
//                  InputSpec::option("member_type")}; // label <key>_label, items <key>_combo
//   spec.guide_picture = "BeamSection.png";          // in <folder>/Guide-Pic; empty: none
//   spec.table = {20, {150, 200, 250, 100, 60, 80}, 850};  // first rows, column widths, width
//   spec.compute = [](const FrameInputs& in) { return calculate_mn(..., in.language); };
//   class MnCalcGUI : public StandardFrame { public: MnCalcGUI() : StandardFrame(make_spec()) {} };
//
// Texts: every visible text comes from spec.texts in the current language; a key the calculator
// does not declare (tab_inputs, calculate_button, export_button, results_label, language_label,
// language_combo, error_calculation, image_not_found) falls back to frame_texts(). The table's
// headers are `table_headers`, the Parameter cells come from `param_names` by ResultRow::param.
//
// The computation returns Outcome<ResultSteps>: a Failure (message box + error row), or rows
// with warnings shown in order (a `stopped` result empties the table and drops the kept rows).
//
// Options for the differences between calculators (FrameSpec): no Export button, five or seven
// columns and another table width, no error row (a failure empties the table), export headers in
// the current language instead of the kept ones, the scrolling two-panel layout (1600 x 800, no
// picture), inputs sharing a grid row (InputSpec::at_row), optional fields, further buttons
// between Calculate and Export (ButtonSpec), window size, panel widths, scrolling panels and
// button placement (LayoutSpec), information boxes (ResultSteps::informations).
// Failure displays: the error row or an empty table; no rows that no longer match the inputs stay.
// A row that would show inf or nan is reported as "math range error" (allow_non_finite_texts).
// Hooks (virtual, for what a declaration cannot say): compute, extra_gate, on_option_changed,
// relabel_own_widgets, on_language_changed, show_notices, show_failure, export_sheets; the
// five operations (change_language ... export_to_excel) are virtual slots too.
// Accessibility: every label is the buddy of its field or option list, so a field's accessible
// name is its label's text in the current language.
// Visibility toggles: set_input_visible(key, shown); a hidden field is neither gated nor read.
//
// Option lists keep their chosen item (by index) when a language switch refills them.
// Virtual hooks are not called from the constructor: a derived window that needs its hooks at
// start (a visibility toggle, for instance) calls them at the end of its own constructor.

#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "base/dialogs_gui.h"
#include "base/frame_inputs.h"
#include "base/language.h"
#include "base/outcome.h"
#include "base/result_row.h"
#include "base/texts_table.h"
#include "base/workbook.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QVBoxLayout;
class QWidget;

namespace corvalen {

// One input of the grid: a typed number or an option list, in grid order.
struct InputSpec {
  enum class Kind { field, option };
  Kind kind = Kind::field;
  QString key;           // a field: texts <key>_label; an option: <key>_label and <key>_combo
  QString default_text;  // a field's text at start
  bool required = true;  // a field: Calculate needs a number > 0 while it is shown
  int row = -1;          // grid row; -1: the row after the previous input. Two inputs may share
                         // a row when only one of them is shown at a time.
  QString label_key;     // the label's text key when it is not <key>_label (a shared label text)

  static InputSpec field(QString key, QString default_text = {}) {
    InputSpec s;
    s.key = std::move(key);
    s.default_text = std::move(default_text);
    return s;
  }
  // A field that may stay empty; a text that is not a number still closes the gate.
  static InputSpec optional_field(QString key, QString default_text = {}) {
    InputSpec s = field(std::move(key), std::move(default_text));
    s.required = false;
    return s;
  }
  static InputSpec option(QString key) {
    InputSpec s;
    s.kind = Kind::option;
    s.key = std::move(key);
    return s;
  }
  InputSpec at_row(int grid_row) const {
    InputSpec s = *this;
    s.row = grid_row;
    return s;
  }
  InputSpec labelled_by(QString text_key) const {
    InputSpec s = *this;
    s.label_key = std::move(text_key);
    return s;
  }
  QString label_text_key() const { return label_key.isEmpty() ? key + QStringLiteral("_label") : label_key; }
};

struct TableSpec {
  int initial_rows = 0;                                    // empty rows before the first result
  std::vector<int> column_widths{150, 200, 250, 100, 60, 80};
  int width = 850;                                         // the table's fixed width
};

enum class FrameLayout {
  three_panel,          // inputs | guide picture | results; 1450 x 750
  scrolling_two_panel,  // inputs | results, each panel scrolling; 1600 x 800, no picture
};

enum class FailureDisplay {
  error_row,    // "Error" / "خطا" in the Parameter cell, the description in the Value cell
  empty_table,  // the table is left with no rows
};

enum class ExportHeaders {
  kept,              // the headers of the language the calculation ran in
  current_language,  // the headers of the window's language at the moment of export
};

// Finer layout settings where a calculator's window differs from its layout's defaults.
// A negative number or an empty list keeps the default.
struct LayoutSpec {
  int window_width = -1, window_height = -1;  // 1450 x 750; two-panel 1600 x 800
  std::vector<int> panel_min_widths;          // 450, 350, 450; two-panel 900, 450
  bool scrolling_panels = false;              // three panels with the inputs and results scrolling
  int input_spacing = -1;                     // 12; two-panel 5
  int label_min_width = -1, editor_min_width = -1;  // 200, 150; two-panel 300, 250
  int button_column = 1;                      // 0: in the label column, aligned left
  int first_button_row = -1;                  // Calculate's grid row; -1: after the last input
  int editor_column_span = 1;                 // grid columns an editor or option list spans from column 1
  std::vector<int> extra_column_min_widths;   // minimum widths of grid columns 2, 3, ...
};

// A further button of the calculator (a plot, a drawing), placed between Calculate and Export;
// its text is texts[key]. The window connects it; button(key) finds it.
struct ButtonSpec {
  QString key;
  bool enabled_at_start = false;
};

struct FrameSpec {
  QString folder_path;  // the catalog folder path of the calculator
  TextsTable texts;
  std::vector<InputSpec> inputs;
  QString guide_picture;  // file name in Guide-Pic; empty: no picture
  TableSpec table;
  FrameLayout layout = FrameLayout::three_panel;
  bool has_export = true;
  FailureDisplay failure_display = FailureDisplay::error_row;
  ExportHeaders export_headers = ExportHeaders::kept;
  int min_input_rows = 0;  // grid rows kept at least 40 px high beyond the inputs' own rows
  LayoutSpec layout_options;
  std::vector<ButtonSpec> buttons;
  // Rows that would show inf or nan are reported as a failure ("math range error") unless a
  // calculator's rows are meant to show them.
  bool allow_non_finite_texts = false;
  // Keys of refusals whose text is the whole message: such a failure's box shows its message
  // alone, not inside the error_calculation template.
  QStringList refusal_keys;
  std::function<Outcome<ResultSteps>(const FrameInputs&)> compute;
};

class StandardFrame : public QMainWindow {
  Q_OBJECT

 public:
  explicit StandardFrame(FrameSpec spec, QWidget* parent = nullptr);
  ~StandardFrame() override;

  Language language() const { return language_; }
  const FrameSpec& spec() const { return spec_; }
  // The text of a key in the current language (the calculator's, else the frame's).
  QString text(const QString& key) const;
  QString text(Language language, const QString& key) const;
  QStringList text_list(const QString& key) const;
  QStringList text_list(Language language, const QString& key) const;

  // Widgets by key (nullptr for an unknown key).
  QLineEdit* entry(const QString& key) const;
  QLabel* label(const QString& key) const;  // the label of a field or of an option list
  QComboBox* option(const QString& key) const;
  const std::map<QString, QLineEdit*>& entries() const { return entries_; }
  const std::map<QString, QLabel*>& labels() const { return labels_; }
  const std::map<QString, QComboBox*>& options() const { return options_; }

  QComboBox* language_combo() const { return language_combo_; }
  QLabel* language_label() const { return language_label_; }
  QTabWidget* tab_widget() const { return tab_widget_; }
  QPushButton* calculate_button() const { return calculate_button_; }
  QPushButton* export_button() const { return export_button_; }  // nullptr without Export
  QPushButton* button(const QString& key) const;                  // a declared further button
  QLabel* guide_image() const { return guide_image_; }            // nullptr without picture
  QLabel* results_label() const { return results_label_; }
  QTableWidget* results_table() const { return results_table_; }
  const std::optional<ResultsTableData>& results_table_data() const { return results_table_data_; }

  // Shows or hides an input with its label; hidden fields keep their text but are not read.
  void set_input_visible(const QString& key, bool shown);
  bool input_visible(const QString& key) const;

  // The inputs as they stand: shown fields, every option list, the language.
  FrameInputs read_inputs() const;

 public slots:
  // The frame's operations; a variant may override any of them (and call the frame's own).
  virtual void change_language(int index);
  virtual void update_ui_texts();
  virtual void update_calculate_button();
  virtual void calculate_button_pushed();
  virtual void export_to_excel();

 protected:
  // The calculation; by default spec().compute.
  virtual Outcome<ResultSteps> compute(const FrameInputs& inputs);
  // A further rule of the gate once every shown required field is a number > 0.
  virtual bool extra_gate(const FrameInputs& inputs) const;
  // After an option list's choice changed by the user (not by a language refill); the gate
  // runs afterwards.
  virtual void on_option_changed(const QString& key, int index);
  // Relabels the calculator's own widgets; runs in update_ui_texts after the frame's texts.
  virtual void relabel_own_widgets();
  // Last step of a language switch before the gate (a calculator that recalculates does it here).
  virtual void on_language_changed();
  // Shows the warnings (and informations) of a result in order; false stops nothing by itself.
  virtual void show_notices(const ResultSteps& steps);
  // Reports a failed calculation: a critical box, then the error row or an empty table.
  virtual void show_failure(const Failure& failure);
  // The sheets Export writes; by default one sheet of the kept texts.
  virtual std::vector<WorkbookSheet> export_sheets() const;
  // Whether a field is read (gated and handed to the computation); by default while it is shown.
  // A calculator whose field is shown but switched off by an option says so here.
  virtual bool input_read(const QString& key) const;
  // The last step of every gate: `inputs_are_numbers` is false while a read field holds a text
  // that is not a number. A calculator gates its further buttons here.
  virtual void on_gate_updated(bool inputs_are_numbers);

  // Pieces for derived windows.
  QGridLayout* input_grid() const { return input_grid_; }
  QVBoxLayout* results_layout() const { return results_layout_; }
  QVBoxLayout* picture_layout() const { return picture_layout_; }
  QWidget* input_panel() const { return input_panel_; }
  // Puts rows into the table, keeps their texts and enables Export.
  void show_rows(const std::vector<ResultRow>& rows);
  // Empties the table (no rows), drops the kept results, disables Export.
  void clear_results();
  // Drops the kept results and disables Export, leaving the table as it stands.
  void drop_kept_results();
  void show_error_row(const QString& description);
  void reload_guide_picture();
  // A message box titled by a frame title key (frame_key::error_title, ...) in the current language.
  void message(MessageKind kind, const QString& title_key, const QString& text);

 private:
  void build();
  void build_input_grid();
  QStringList headers() const;
  void fill_option(QComboBox* combo, const QString& key);
  void relabel_inputs();

  FrameSpec spec_;
  Language language_ = Language::fa;
  std::map<QString, QLineEdit*> entries_;
  std::map<QString, QLabel*> labels_;
  std::map<QString, QComboBox*> options_;
  std::map<QString, QPushButton*> buttons_;
  std::map<QString, bool> shown_;
  QComboBox* language_combo_ = nullptr;
  QLabel* language_label_ = nullptr;
  QTabWidget* tab_widget_ = nullptr;
  QPushButton* calculate_button_ = nullptr;
  QPushButton* export_button_ = nullptr;
  QLabel* guide_image_ = nullptr;
  QLabel* results_label_ = nullptr;
  QTableWidget* results_table_ = nullptr;
  QGridLayout* input_grid_ = nullptr;
  QVBoxLayout* results_layout_ = nullptr;
  QVBoxLayout* picture_layout_ = nullptr;
  QWidget* input_panel_ = nullptr;
  std::optional<ResultsTableData> results_table_data_;
  Language results_language_ = Language::fa;
  std::vector<int> shown_params_;  // param index of each shown row, for a language switch
  bool refilling_ = false;
};

}  // namespace corvalen
