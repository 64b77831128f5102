#pragma once

#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>

#include "base/dialogs_gui.h"
#include "frame/calculation_road.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace corvalen {

// What every calculator frame shares over its road: the language, the widgets by input key, the
// road of one calculation into the results table, the failure display, the view buttons and
// Export. A layout (StandardFrame, RebuildingFrame, ...) builds the widgets, registers them here
// and relabels them on a language switch; everything else happens here, the same for all.
class CalculatorFrame : public QMainWindow {
  Q_OBJECT

 public:
  CalculatorFrame(CalculationRoad road, QWidget* parent = nullptr);
  ~CalculatorFrame() override;

  const CalculationRoad& road() const { return road_; }
  Language language() const { return language_; }
  // The text of a key in the current language (the calculator's, else the frame's).
  QString text(const QString& key) const { return road_.text(language_, key); }
  QString text(Language language, const QString& key) const { return road_.text(language, key); }
  QStringList text_list(const QString& key) const { return road_.list(language_, key); }
  QStringList text_list(Language language, const QString& key) const { return road_.list(language, key); }

  // Widgets by input key (nullptr for an unknown key).
  QLineEdit* entry(const QString& key) const;
  QLabel* label(const QString& key) const;  // the label of a field or of an option list
  QComboBox* option(const QString& key) const;
  const std::map<QString, QLineEdit*>& entries() const { return entries_; }
  const std::map<QString, QLabel*>& labels() const { return labels_; }
  const std::map<QString, QComboBox*>& options() const { return options_; }
  bool input_visible(const QString& key) const;

  QComboBox* language_combo() const { return language_combo_; }
  QPushButton* calculate_button() const { return calculate_button_; }
  QPushButton* export_button() const { return export_button_; }  // nullptr without Export
  QPushButton* view_button(const QString& key) const;            // a declared view's button
  QTableWidget* results_table() const { return results_table_; }
  const std::optional<ResultsTableData>& results_table_data() const { return road_.results_table_data(); }
  // The payload of the last successful calculation, while it is kept.
  template <class Payload>
  std::optional<Payload> kept_payload() const {
    const Payload* p = road_.payload<Payload>();
    return p ? std::optional<Payload>(*p) : std::nullopt;
  }

  // The inputs as they stand: every field's text, every option list's choice, the language, and
  // what the layout adds of its own.
  FrameInputs raw_inputs() const;
  // Whether this frame closes Calculate until the inputs can be calculated.
  virtual bool gates_calculate() const { return true; }
  // Whether Export opens only while results are kept and every read field holds a number; a frame
  // that leaves it open lets it do nothing without kept results.
  virtual bool gates_export() const { return true; }
  // The text key of the results table's headers.
  virtual QString table_headers_key() const { return QStringLiteral("table_headers"); }

  // The window's preferred size, never larger than the room its screen has.
  QSize sizeHint() const override;

 public slots:
  virtual void change_language(int index) = 0;
  // Runs the gate: Calculate by the road's verdict (in a gating frame); Export and the view
  // buttons exactly while results are kept and no read field holds a text that is not a number.
  virtual void update_calculate_button();
  void calculate_button_pushed();
  void export_to_excel();

 protected:
  void set_language(Language language) { language_ = language; }
  // A layout's own inputs beyond its fields and option lists (InputSpec::Kind::layout).
  virtual void add_layout_inputs(FrameInputs&) const {}
  // Registration of the layout's widgets; the frame connects them.
  void add_entry(const QString& key, QLabel* label, QLineEdit* edit);
  void add_option(const QString& key, QLabel* label, QComboBox* combo);
  void set_buttons(QPushButton* calculate, QPushButton* export_button);
  void add_view_button(const QString& key, QPushButton* button);
  // The results table, made to read whole (frame/results_table_gui.h): its cells wrap, its rows
  // grow, formula and calculation cells read left to right.
  void set_results_table(QTableWidget* table);
  void set_language_combo(QComboBox* combo) { language_combo_ = combo; }
  // The central widget a tabbed frame builds on: a vertical layout (margins 15, spacing 10) with
  // the language panel (the language label at the left, the language list at the right, filled
  // once and registered here) and a tab widget (Arial 15) of one empty tab.
  struct TabbedCentral {
    QLabel* language_label;
    QTabWidget* tab_widget;
    QWidget* tab;
  };
  TabbedCentral build_tabbed_central();
  // The standard look on a tabbed central widget: the geometry, Arial 13, the standard frame's
  // style sheet, and the tab laid out as a grid (margins 15, spacing 12).
  struct StandardWindow {
    TabbedCentral head;
    QGridLayout* tab_grid;
  };
  StandardWindow build_standard_window(const QRect& geometry);
  // Relabels a tabbed frame in the current language: title, tab, every input's label, Calculate,
  // the view buttons, Export, the results label, the table's headers and the language label.
  void relabel_tabbed(const TabbedCentral& head, QLabel* results_label);
  // Forgets the input widgets and view buttons (a layout that builds them again).
  void forget_inputs();

  // Shows every input whose conditions hold, hides and disables the others.
  void apply_visibility();
  // After a layout relabelled itself in the new language: results calculated again or their
  // Parameter cells relabelled (as the road's rules say), then the gate.
  void finish_language_switch();
  // Runs the road once more on the inputs as they stand (a language switch's recalculation).
  void recalculate();
  bool calculate_pressed() const { return pressed_; }
  // After a success has been kept and its table shown: a layout shows what else it holds.
  virtual void results_shown() {}
  // Drops the kept results and empties the table: results that no longer answer the inputs'
  // choices (rows of another method) are not shown, exported or drawn.
  void drop_results();
  void message(MessageKind kind, const QString& title_key, const QString& text);
  // Refills every option list in the current language; a language switch never changes the
  // user's choice.
  void refill_options();
  // While a layout refills its option lists, their changes are not the user's.
  bool refilling_options = false;

 private:
  // Shows a refusal of the inputs as typed; true when there was one.
  bool refused_as_typed();
  void run(bool recalculating);
  void show_outcome(const Outcome<ResultSteps>& outcome, bool recalculating);
  void show_failure(const Failure& failure, bool recalculating);
  void open_view(const QString& key);

  CalculationRoad road_;
  Language language_ = Language::fa;
  std::map<QString, QLineEdit*> entries_;
  std::map<QString, QLabel*> labels_;
  std::map<QString, QComboBox*> options_;
  std::map<QString, QPushButton*> view_buttons_;
  QComboBox* language_combo_ = nullptr;
  QPushButton* calculate_button_ = nullptr;
  QPushButton* export_button_ = nullptr;
  QTableWidget* results_table_ = nullptr;
  bool pressed_ = false;
};

}  // namespace corvalen
