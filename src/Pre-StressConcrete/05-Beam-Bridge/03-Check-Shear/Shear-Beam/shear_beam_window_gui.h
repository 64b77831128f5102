#pragma once

#include <QString>
#include <map>

#include "frame/calculator_frame_gui.h"

class QGroupBox;
class QLabel;
class QTabWidget;
class QVBoxLayout;

// The prestressed shear window: a frame of its own over the calculation road. A language row over
// two tabs: the inputs (the method, five groups of fields, the AASHTO group shown only for AASHTO
// LRFD, and Calculate, Show Charts and Export) and the analysis (a note over the station table).
// Calculate is never gated; a failure leaves the last success as it was. The table, the export and
// the charts always lay the kept stations out by the method that computed them: a change of method
// calculates again by the new one. The layout runs right to left in Persian, left to right in
// English.
namespace corvalen::ShearBeam {

class MainWindow : public CalculatorFrame {
  Q_OBJECT

 public:
  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  bool gates_calculate() const override { return false; }

  QTabWidget* tab_widget() const { return tab_widget_; }
  QWidget* input_tab() const { return input_tab_; }
  QWidget* analysis_tab() const { return analysis_tab_; }
  QLabel* note_label() const { return note_label_; }
  QLabel* language_label() const { return language_label_; }
  QComboBox* method_combo() const { return option(QStringLiteral("method")); }
  QPushButton* chart_button() const { return view_button(QStringLiteral("show_charts_button")); }
  // The group boxes by title key.
  QGroupBox* group(const QString& key) const;

 public slots:
  // "فارسی" selects Persian, any other item English.
  void change_language(int index) override;
  void update_ui_texts();
  void on_method_change(int index);
  // The kept stations in the columns of the method that computed them (no columns without any).
  void populate_table();

 protected:
  void results_shown() override;

 private:
  void setup_language_panel(QVBoxLayout* central);
  void setup_tabs(QVBoxLayout* central);
  void setup_input_tab_content();
  void setup_analysis_tab_content();
  void create_method_selector(QVBoxLayout* parent_layout);
  void create_group(QVBoxLayout* parent_layout, const QString& group_key, const QStringList& fields);

  QLabel* language_label_ = nullptr;
  QTabWidget* tab_widget_ = nullptr;
  QWidget* input_tab_ = nullptr;
  QWidget* analysis_tab_ = nullptr;
  QLabel* note_label_ = nullptr;
  std::map<QString, QGroupBox*> groups_;
  bool method_recalculation_ = false;  // a method change calculates again: the tab shown stays
};

}  // namespace corvalen::ShearBeam
