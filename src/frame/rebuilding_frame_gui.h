#pragma once

// The rebuilding frame: a calculator frame whose input grid is built from the texts by
// update_inputs() and built again on every language switch, the typed texts carried over; a
// Calculate that is never gated; and a calculation that runs again after a switch once Calculate
// has been pressed. The window is a horizontal row of an input panel (language selector above a
// scrolling grid of labels and entries, then Calculate, Export and the view buttons) and a results
// panel (results label above the table); its layout direction follows the language.
//
// A calculator declares its inputs, texts, computation and view buttons in a RebuildingFrameSpec
// and handles its view buttons in on_view_button().

#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "base/language.h"
#include "base/outcome.h"
#include "base/result_row.h"
#include "base/texts_table.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace corvalen {

struct RebuildingInput {
  QString key;           // label text key <key>_label
  QString default_text;  // written into every newly built entry
};

// The typed texts by input key, as the computation receives them (unchanged, not trimmed).
using InputTexts = std::map<QString, QString>;

struct RebuildingFrameSpec {
  TextsTable texts;  // window_title, calculate_button, export_button, results_label,
                     // table_headers, error_calculation, param_names, <key>_label, the
                     // view buttons' keys; error_title, export_title optional
  std::vector<RebuildingInput> inputs;
  QStringList view_buttons;  // text keys of the buttons under Export, enabled by a success
  std::map<QString, QString> styles;  // style sheets by name; empty: rebuilding_frame_styles()
  std::function<Outcome<std::vector<ResultRow>>(const InputTexts&, Language)> compute;
};

// The style sheets of the frame by name: main_window, panel, label, line_edit, combo_box,
// button, table, results_label.
const std::map<QString, QString>& rebuilding_frame_styles();

class RebuildingFrame : public QMainWindow {
  Q_OBJECT

 public:
  explicit RebuildingFrame(RebuildingFrameSpec spec, QWidget* parent = nullptr);
  ~RebuildingFrame() override;

  Language language() const { return language_; }
  QString text(const QString& key) const;
  QStringList text_list(const QString& key) const;
  QString style(const QString& name) const;

  const std::map<QString, QLineEdit*>& entries() const { return entries_; }
  QLineEdit* entry(const QString& key) const;
  QComboBox* language_combo() const { return language_combo_; }
  QGridLayout* inputs_layout() const { return inputs_layout_; }
  QPushButton* calculate_button() const { return calculate_button_; }
  QPushButton* export_button() const { return export_button_; }
  QPushButton* view_button(const QString& key) const;
  QLabel* results_label() const { return results_label_; }
  QTableWidget* results_table() const { return results_table_; }
  const std::optional<ResultsTableData>& results_table_data() const { return results_table_data_; }
  bool calculate_pressed() const { return calculate_pressed_; }

  // The texts of every entry as typed.
  InputTexts input_texts() const;
  // A message box titled "خطا" / "Error".
  void show_error(const QString& text);

 public slots:
  void update_inputs();
  void update_table_headers();
  void change_language(int index);
  void calculate_button_pushed();
  void export_to_excel();

 protected:
  virtual void on_view_button(const QString& key);

 private:
  void show_rows(const std::vector<ResultRow>& rows);
  void show_failure(const QString& description);
  void set_result_buttons_enabled(bool enabled);

  RebuildingFrameSpec spec_;
  Language language_ = Language::fa;
  std::map<QString, QLineEdit*> entries_;
  std::map<QString, QPushButton*> view_buttons_;
  QComboBox* language_combo_ = nullptr;
  QGridLayout* inputs_layout_ = nullptr;
  QPushButton* calculate_button_ = nullptr;
  QPushButton* export_button_ = nullptr;
  QLabel* results_label_ = nullptr;
  QTableWidget* results_table_ = nullptr;
  std::optional<ResultsTableData> results_table_data_;
  bool calculate_pressed_ = false;
};

}  // namespace corvalen
