#pragma once

// The card frame: a layout over a calculation road (frame/calculation_road.h) for calculators
// whose results are tables of their own (points, years, stations) kept as numbers in the payload.
// A language row above a tab widget; on the input tab a column of white input cards (a title over
// rows of a label and a field or an option list), Calculate, the view buttons and Export under
// them, and beside it the results panel; further tabs may hold further tables of the payload.
// Calculate is never gated; a failure changes nothing of the last success (a critical "Error" box
// says why); the view buttons and Export open with the first success and stay open. The language
// switch goes by the chosen item's text, relabels in place, keeps every typed text and chosen item,
// and lays the window out right to left in Persian, left to right in English.
//
//   MainWindow::MainWindow(QWidget* parent) : CardFrame(make_road(calculator()), layout(), parent) {}
//
// with calculator() a Calculator<FrameInputs, Payload> (its computation reads the fields by its own
// rules), declaring its inputs with card_field / card_option, its `table` of the payload and its
// views (chart windows: frame/chart_window_gui.h), and layout() a CardLayout of its cards.

#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <vector>

#include "frame/calculator.h"
#include "frame/calculator_frame_gui.h"

class QGridLayout;
class QLabel;
class QScrollArea;
class QTabWidget;
class QTableWidget;
class QWidget;

namespace corvalen {

// How a card row finds its label text: by the part of the input key before its first underscore
// (A_lr and A_sr share A_label) or by the whole key (duration_label). Either way "_label" follows,
// and a label whose text is missing shows the bare input key.
enum class CardLabels { before_underscore, whole_key };

QString card_label_key(const QString& input_key, CardLabels rule);

// A card field read by the calculator's own rules, holding `default_text` at start.
Input<FrameInputs> card_field(const char* key, const char* default_text = "",
                              CardLabels rule = CardLabels::before_underscore);
// An option list on a card (items <key>_combo, label <key>_label), chosen by position.
Input<FrameInputs> card_option(const char* key);

// The card frame's rules over a calculator's declaration: a failure leaves the last success as it
// was (table, kept results, buttons) and is shown in its own words; a written workbook is confirmed.
template <class Payload>
void apply_card_rules(Calculator<FrameInputs, Payload>& c) {
  c.failure_display = FailureDisplay::keep_previous;
  c.failure_box = FailureBox::own_words;
  c.confirm_export = true;
}

// A computation that reads the fields by the calculator's rules, then calculates its payload.
template <class In, class Payload>
Calculation<FrameInputs, Payload> read_then_calculate(Outcome<In> (*read)(const FrameInputs&, Language),
                                                      Outcome<Payload> (*calculate)(const In&, Language)) {
  return [read, calculate](const FrameInputs& fields, Language language) -> Outcome<Calculated<Payload>> {
    const Outcome<In> in = read(fields, language);
    if (!in) return in.failure();
    Outcome<Payload> out = calculate(in.value(), language);
    if (!out) return out.failure();
    return Calculated<Payload>{ResultSteps{}, std::move(out.value())};
  };
}

// A card: its title's text key and its inputs' keys, top to bottom.
struct Card {
  QString title_key;
  QStringList inputs;
};

// The two colours of a button: as it stands and under the pointer.
struct ButtonColors {
  QString normal;
  QString hover;
};

// A table of the kept results.
struct CardTable {
  QString headers_key = QStringLiteral("table_headers");
  QString header_color = QStringLiteral("#10B981");
  // Rows again in the new language after a switch (descriptions that follow the language); else
  // only the headers are relabelled and the rows, which hold numbers, stay as they are.
  bool refill_on_language_switch = false;
  // Columns sized to their contents after every filling, relabelling and resize; where the table
  // is too narrow for its headers on one line, they wrap so that every column shows.
  bool columns_fit_contents = true;
  // The cells of a further tab's table from the kept payload; the input tab's table takes the
  // calculator's own `table`.
  std::function<ResultsTableData(const CalculationRoad&, Language)> rows;
  // The table's look of its cells, after every filling (alignment, colours, column widths).
  std::function<void(QTableWidget&)> after_fill;
  QString style;  // a style sheet of its own; empty: the frame's
};

// A further tab holding one table of the kept payload (its `rows` made with payload_table()).
struct CardTab {
  QString title_key;
  CardTable table;
};

// A further table's rows from a calculator's payload (empty while none is kept).
template <class Payload>
std::function<ResultsTableData(const CalculationRoad&, Language)> payload_table(
    std::function<ResultsTableData(const Payload&, Language)> rows) {
  return [rows = std::move(rows)](const CalculationRoad& road, Language language) {
    const Payload* kept = road.payload<Payload>();
    return kept ? rows(*kept, language) : ResultsTableData{};
  };
}

// The card column: a scroll area carrying the panel's look, or a panel inside a plain scroll area
// (which only scrolls when the window is too small for it).
enum class CardColumn { styled_scroll_area, panel };

struct CardLayout {
  QRect geometry{50, 50, 1400, 850};   // asked for; fitted to a smaller screen
  std::vector<Card> cards;
  CardColumn column = CardColumn::styled_scroll_area;
  int panel_margins = 15;              // the panel's margins (CardColumn::panel)
  int card_stretch = 1, results_stretch = 2;
  QString selected_tab_color = QStringLiteral("#10B981");
  // Button colours by text key (calculate_button, a view's key, export_button).
  std::map<QString, ButtonColors> buttons{{QStringLiteral("calculate_button"), {"#10B981", "#059669"}},
                                          {QStringLiteral("export_button"), {"#6366F1", "#4F46E5"}}};
  ButtonColors view_buttons{QStringLiteral("#3B82F6"), QStringLiteral("#2563EB")};  // a view without its own
  CardTable results;
  std::vector<CardTab> tabs;
};

class CardFrame : public CalculatorFrame {
  Q_OBJECT

 public:
  CardFrame(CalculationRoad road, CardLayout layout, QWidget* parent = nullptr);
  ~CardFrame() override;

  bool gates_calculate() const override { return false; }
  const CardLayout& layout_spec() const { return layout_; }

  QLabel* language_label() const { return language_label_; }
  QTabWidget* tab_widget() const { return tab_widget_; }
  QLabel* results_label() const { return results_label_; }
  // A card by its title key, and the grid of its rows (nullptr for an unknown key).
  QWidget* card(const QString& title_key) const;
  QGridLayout* card_grid(const QString& title_key) const;
  QLabel* card_title(const QString& title_key) const;
  // The table of a further tab, by the tab's title key.
  QTableWidget* tab_table(const QString& title_key) const;

 public slots:
  // The text of the selector's item at `index` chooses: "فارسی" Persian, "English" English.
  void change_language(int index) override;
  // Relabels the window in the current language and lays it out in the language's direction.
  virtual void update_ui_texts();

 protected:
  void results_shown() override;

 private:
  struct Built {
    QWidget* widget;
    QGridLayout* grid;
    QLabel* title;
  };
  struct Tab {
    QString title_key;
    CardTable spec;
    QTableWidget* table;
  };

  void build();
  QWidget* build_language_row(QWidget* parent);
  QWidget* build_input_tab();
  QWidget* build_card_column(QWidget* parent);
  Built build_card(const Card& card, QWidget* parent);
  QWidget* build_results_panel(QWidget* parent);
  QPushButton* make_button(const QString& key, QWidget* parent);
  QTableWidget* make_table(const CardTable& spec, int columns, QWidget* parent);
  void relabel_tables();
  void fill_tab(const Tab& tab);
  void set_direction();
  void keep_card_column_whole();
  bool eventFilter(QObject* watched, QEvent* event) override;

  CardLayout layout_;
  QLabel* language_label_ = nullptr;
  QTabWidget* tab_widget_ = nullptr;
  QLabel* results_label_ = nullptr;
  QScrollArea* card_column_ = nullptr;
  QWidget* card_stack_ = nullptr;
  std::map<QString, Built> cards_;
  std::vector<Tab> tabs_;
};

}  // namespace corvalen
