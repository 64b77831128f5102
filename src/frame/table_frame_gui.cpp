/*
 * Builds a window with an inputs panel on the left and one or more results tables on the right,
 * and keeps its texts and tables in step with the language and the kept results. Construction
 * creates the widgets without most of their texts, then relabel() fills these in; a language
 * switch runs the same relabelling again. Table rows are read from the kept payload each time they
 * are shown, not stored here. One index links a table, its entry in the layout's results and its
 * table in the payload, so the three must stay in the same order.
 */
#include "frame/table_frame_gui.h"

#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "frame/fitting_widgets_gui.h"
#include "frame/results_table_gui.h"
#include "frame/screen_fit_gui.h"
#include "frame/table_frame_style.h"

namespace corvalen {

namespace {

constexpr int kColumns = 6;
// The label and editor columns of the input grids while their panel has room for them.
constexpr int kLabelColumn = 200;
constexpr int kEditorColumn = 150;

// The tabs added to this widget start with empty titles; relabel() gives them their texts.
QTabWidget* make_tab_widget(const QString& name, QWidget* parent) {
  auto* tabs = new QTabWidget(parent);
  tabs->setObjectName(name);
  tabs->setFont(QFont(QStringLiteral("Arial"), 15));
  tabs->setStyleSheet(get_tab_style());
  return tabs;
}

// A section title across the whole row: bold, white on slate.
void show_section_row(QTableWidget* table, int row) {
  QTableWidgetItem* item = table->item(row, 0);
  QFont font(QStringLiteral("Arial"), 14);
  font.setBold(true);
  item->setFont(font);
  item->setForeground(QColor(QStringLiteral("#FFFFFF")));
  item->setBackground(QColor(QStringLiteral("#4A5568")));
  table->setSpan(row, 0, 1, kColumns);
}

// Sets a table's headers where they differ from those shown (each setting measures the table).
void set_headers(QTableWidget* table, const QStringList& headers) {
  QStringList shown;
  // A column without a header item counts as an empty text, so a new table differs from any real
  // headers and gets them.
  for (int c = 0; c < table->columnCount(); ++c)
    shown << (table->horizontalHeaderItem(c) ? table->horizontalHeaderItem(c)->text() : QString());
  if (shown != headers) table->setHorizontalHeaderLabels(headers);
}

}  // namespace

// build() comes first because the button update looks up buttons that build() creates and
// registers.
TableFrame::TableFrame(CalculationRoad road, TableLayout layout, KeptTables kept, QWidget* parent)
    : CalculatorFrame(std::move(road), parent), layout_(std::move(layout)), kept_(kept) {
  build();
  apply_visibility();
  update_calculate_button();
}

TableFrame::~TableFrame() = default;

// The first result tab's headers stand for the window's table; a layout without results falls back
// to the base class's key.
QString TableFrame::table_headers_key() const {
  return layout_.results.empty() ? CalculatorFrame::table_headers_key() : layout_.results.front().headers_key;
}

// An index outside the tables gives nullptr, so callers must check the result.
QTableWidget* TableFrame::table(int index) const {
  return index >= 0 && index < static_cast<int>(tables_.size()) ? tables_[index] : nullptr;
}

// The order matters: both panels are built first, since connecting the language list and
// relabelling use widgets the panels create.
void TableFrame::build() {
  set_fitted_geometry(this, layout_.geometry);
  setFont(QFont(QStringLiteral("Arial"), 13));
  setStyleSheet(table_frame_window_style());

  auto* central = new QWidget(this);
  setCentralWidget(central);
  auto* grid = new QGridLayout(central);
  grid->setObjectName(QStringLiteral("main_layout"));
  grid->setContentsMargins(15, 15, 15, 15);
  grid->setSpacing(12);
  // The panels' widths are preferred ones: on a smaller screen they give way, and each scrolls
  // what it cannot show.
  grid->addWidget(new PanelScroll(build_inputs_panel(), layout_.inputs_min_width, kNarrowestInputPanel, PanelWidth::given,
                                  central),
                  0, 0);
  grid->addWidget(new PanelScroll(build_results_panel(), layout_.results_min_width, kNarrowestResultsPanel,
                                  PanelWidth::given, central),
                  0, 1);
  // Spare width is shared one part to the inputs and two to the results.
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(1, 2);

  // Connected after the list got its first items, so that filling it does not count as a language
  // switch.
  connect(language_combo(), qOverload<int>(&QComboBox::currentIndexChanged), this, &TableFrame::change_language);
  relabel();
}

QWidget* TableFrame::build_inputs_panel() {
  auto* panel = new QWidget();
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(20, 20, 20, 20);
  column->setSpacing(12);

  auto* language_row = new QGridLayout();
  language_row->setSpacing(10);
  language_label_ = new QLabel(panel);
  language_label_->setObjectName(QStringLiteral("language_label"));
  auto* combo = new QComboBox(panel);
  combo->setObjectName(QStringLiteral("language_combo"));
  combo->setStyleSheet(get_combo_style());
  // These first items are replaced by relabel() at the end of build().
  combo->addItems(text_list(QStringLiteral("language_combo_items")));
  language_label_->setBuddy(combo);
  set_language_combo(combo);
  language_row->addWidget(language_label_, 0, 0, Qt::AlignLeft);
  language_row->addWidget(combo, 0, 1, Qt::AlignRight);
  column->addLayout(language_row);

  const std::vector<InputSpec>& inputs = road().inputs();
  // An unknown key gives inputs.size(), one past the last input. A tab that starts there gets no
  // rows, and a tab that ends there runs to the last input.
  auto index_of = [&](const QString& key) {
    for (size_t i = 0; i < inputs.size(); ++i)
      if (inputs[i].key == key) return i;
    return inputs.size();
  };
  if (layout_.input_tabs.empty()) {
    auto* box = new QWidget(panel);
    box->setObjectName(QStringLiteral("inputBox"));
    box->setAttribute(Qt::WA_StyledBackground, true);
    auto* grid = new QGridLayout(box);
    grid->setSpacing(8);
    // The empty third column takes the spare width, so labels and editors do not drift apart in a
    // wide panel.
    grid->setColumnStretch(2, 1);
    setup_input_fields(grid, box, 0, inputs.size());
    fit_grid_columns(grid, box, {kLabelColumn, kEditorColumn});
    column->addWidget(box);
  } else {
    input_tabs_ = make_tab_widget(QStringLiteral("input_tabs"), panel);
    for (size_t t = 0; t < layout_.input_tabs.size(); ++t) {
      const size_t from = index_of(layout_.input_tabs[t].first_input);
      // A tab ends where the next one starts, so tabs must be listed in the order of the inputs.
      // With 9 inputs and tabs starting at inputs 0 and 4, the first tab holds 0 to 3 and the
      // second 4 to 8.
      const size_t to = t + 1 < layout_.input_tabs.size() ? index_of(layout_.input_tabs[t + 1].first_input) : inputs.size();
      auto* tab = new QWidget();
      auto* grid = new QGridLayout(tab);
      grid->setSpacing(8);
      grid->setColumnStretch(2, 1);
      setup_input_fields(grid, tab, from, to);
      // rowCount() is the index just below the last field; stretching that empty row keeps the
      // fields together at the top of a tall tab.
      grid->setRowStretch(grid->rowCount(), 1);
      fit_grid_columns(grid, tab, {kLabelColumn, kEditorColumn});
      input_tabs_->addTab(tab, QString());
    }
    column->addWidget(input_tabs_);
  }

  // Buttons stack in the order of these calls: Calculate, Export, then the views as declared.
  auto make_button = [&](const QString& name) {
    auto* button = new QPushButton(panel);
    button->setObjectName(name);
    button->setStyleSheet(get_button_style());
    // Nothing can be exported or viewed before a calculation, so buttons start disabled and
    // update_calculate_button() turns them on.
    button->setEnabled(false);
    column->addWidget(button);
    return button;
  };
  QPushButton* calculate = make_button(QStringLiteral("calculate_button"));
  QPushButton* export_button = make_button(QStringLiteral("export_button"));
  set_buttons(calculate, export_button);
  // The view's key serves as object name, as registration key and, in relabel(), as the key of the
  // button's text.
  for (const ViewSpec& view : road().views()) add_view_button(view.key, make_button(view.key));
  column->addStretch();
  return panel;
}

// Lays out the inputs from `from` up to but not including `to`, with rows counted from 0 in each
// grid. An empty or reversed range adds nothing. Labels stay blank here and get their texts in
// relabel(), which finds them by the input's key.
void TableFrame::setup_input_fields(QGridLayout* grid, QWidget* parent, size_t from, size_t to) {
  const std::vector<InputSpec>& inputs = road().inputs();
  int row = 0;
  for (size_t i = from; i < to && i < inputs.size(); ++i, ++row) {
    const InputSpec& input = inputs[i];
    auto* label = new FieldLabel(parent);
    label->setObjectName(input.key + QStringLiteral("_label"));
    label->setProperty("fieldLabel", true);
    // The label takes its column's width, its text at the leading edge: a short text then never
    // wraps for want of a pixel.
    grid->addWidget(label, row, 0);
    if (input.is_field()) {
      auto* edit = new QLineEdit(parent);
      edit->setObjectName(input.key);
      edit->setStyleSheet(get_line_edit_style());
      edit->setText(input.default_text);
      add_entry(input.key, label, edit);
      grid->addWidget(edit, row, 1, Qt::AlignRight);
    } else {
      auto* combo = new OptionList(parent);
      combo->setObjectName(input.key + QStringLiteral("_combo"));
      combo->setStyleSheet(get_combo_style());
      // The same name, the key with "_combo", is both the list's object name and the key of its
      // option texts.
      combo->addItems(text_list(input.key + QStringLiteral("_combo")));
      add_option(input.key, label, combo);
      grid->addWidget(combo, row, 1, Qt::AlignRight);
    }
  }
}

QWidget* TableFrame::build_results_panel() {
  auto* panel = new QWidget();
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(20, 20, 20, 20);
  column->setSpacing(12);
  // Tables are made in the order of layout_.results, so a table's index is also its tab's index.
  if (layout_.results_tabbed) {
    result_tabs_ = make_tab_widget(QStringLiteral("result_tabs"), panel);
    for (size_t t = 0; t < layout_.results.size(); ++t) {
      auto* tab = new QWidget();
      auto* tab_layout = new QVBoxLayout(tab);
      tab_layout->addWidget(make_table(tab));
      result_tabs_->addTab(tab, QString());
    }
    column->addWidget(result_tabs_);
  } else {
    column->addWidget(make_table(panel));
  }
  // The base class is given the first table alone; this class fills the others itself. At least
  // one table must exist here, so a tabbed layout needs at least one result tab.
  set_results_table(tables_.front());
  return panel;
}

QTableWidget* TableFrame::make_table(QWidget* parent) {
  auto* table = new ResultsTable(parent);
  table->setColumnCount(kColumns);
  // The first table has no number; with one table already made, the next is results_table_2.
  table->setObjectName(tables_.empty() ? QStringLiteral("results_table")
                                       : QStringLiteral("results_table_%1").arg(tables_.size() + 1));
  table->setStyleSheet(get_table_style());
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Every cell wraps and its row grows; formulas and calculations read left to right.
  make_readable(table);
  tables_.push_back(table);
  return table;
}

void TableFrame::change_language(int index) {
  // The choice is read from the item's text, not its position: "English" means English and any
  // other text means Persian.
  const Language chosen =
      language_combo()->itemText(index) == QLatin1String("English") ? Language::en : Language::fa;
  // Choosing the language already shown stops here and rebuilds nothing.
  if (chosen == language()) return;
  // The language must change before the update, because the texts are looked up in the current
  // language.
  set_language(chosen);
  update_ui_texts();
}

// Shows the kept rows again under the new headers without recalculating. Column widths may depend
// on header texts, so each table is populated again rather than just relabelled.
void TableFrame::update_ui_texts() {
  relabel();
  for (int t = 0; t < static_cast<int>(tables_.size()); ++t) populate_table(t);
  update_calculate_button();
}

// Needs every registered widget to exist. The tab widgets are optional and skipped where the
// layout has none.
void TableFrame::relabel() {
  setWindowTitle(text(QStringLiteral("window_title")));
  {
    // Refilling the list is no choice of the user's.
    const QSignalBlocker blocker(language_combo());
    // Without the blocker, clear() would report index -1, whose empty text change_language() would
    // read as Persian, switching an English window in the middle of its relabelling.
    language_combo()->clear();
    language_combo()->addItems(text_list(QStringLiteral("language_combo_items")));
    language_combo()->setCurrentIndex(0);
  }
  language_label_->setText(text(QStringLiteral("language_label")));
  if (input_tabs_)
    for (int t = 0; t < input_tabs_->count(); ++t) input_tabs_->setTabText(t, text(layout_.input_tabs[t].tab_key));
  if (result_tabs_)
    for (int t = 0; t < result_tabs_->count(); ++t) result_tabs_->setTabText(t, text(layout_.results[t].tab_key));
  for (const InputSpec& input : road().inputs())
    if (QLabel* l = label(input.key)) l->setText(text(input.label_text_key()));
  refill_options();
  calculate_button()->setText(text(QStringLiteral("calculate_button")));
  export_button()->setText(text(QStringLiteral("export_button")));
  for (const ViewSpec& view : road().views()) view_button(view.key)->setText(text(view.key));
  for (size_t t = 0; t < tables_.size() && t < layout_.results.size(); ++t)
    set_headers(tables_[t], text_list(layout_.results[t].headers_key));
}

// Export and the views need kept results, and a view must also be available for them. A failure
// that drops the kept results therefore disables these buttons even though the old rows stay on
// screen.
void TableFrame::update_calculate_button() {
  CalculatorFrame::update_calculate_button();
  const bool kept = road().has_kept();
  if (export_button()) export_button()->setEnabled(kept);
  for (const ViewSpec& view : road().views())
    if (QPushButton* button = view_button(view.key)) button->setEnabled(kept && road().view_available(view.key));
}

void TableFrame::results_shown() {
  for (int t = 0; t < static_cast<int>(tables_.size()); ++t) populate_table(t);
}

// Returns before touching the table when nothing is kept or the payload has no table at this
// index, so rows already shown stay as they are.
void TableFrame::populate_table(int index) {
  const std::vector<TableRows>* kept = kept_tables();
  if (!kept || index >= static_cast<int>(kept->size()) || index >= static_cast<int>(layout_.results.size())) return;
  const TableRows& rows = (*kept)[index];
  const ResultTab& tab = layout_.results[index];
  QTableWidget* table = tables_[index];
  // Spans belong to row positions, not to rows. A section title at row 3 of the previous result
  // would otherwise still stretch over an ordinary row 3 of the new one.
  table->clearSpans();
  set_headers(table, text_list(tab.headers_key));
  std::vector<QStringList> cells;
  cells.reserve(rows.size());
  for (const TableRow& row : rows) cells.push_back(row.cells);
  show_rows(table, cells);
  // Runs after show_rows() because styling a section title needs the item in its first cell.
  for (int r = 0; r < static_cast<int>(rows.size()); ++r)
    if (rows[r].section) show_section_row(table, r);
  // The first columns take their given widths, the others the widths of their contents; on a
  // table too narrow for them all they narrow together (their texts wrap), so no column is out of
  // view.
  const QAbstractItemView* view = table;
  std::vector<int> widths(kColumns);
  // With given widths 150 and 200, columns 0 and 1 take those and columns 2 to 5 take the larger
  // of their contents and their header. The rows must already be in place to be measured. The call
  // goes through the base view pointer because QTableView makes sizeHintForColumn() protected.
  for (int c = 0; c < kColumns; ++c)
    widths[c] = c < static_cast<int>(tab.column_widths.size())
                    ? tab.column_widths[c]
                    : std::max(view->sizeHintForColumn(c), table->horizontalHeader()->sectionSizeHint(c));
  set_preferred_column_widths(table, widths);
}

}  // namespace corvalen
