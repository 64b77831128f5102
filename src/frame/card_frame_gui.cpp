/*
 * Builds a calculator window from a CardLayout and the inputs and views its road declares, then
 * keeps its texts, tables and direction in step with the chosen language. The constructor creates
 * the widgets without most of their texts, and update_ui_texts writes them, both at the start and
 * after a language switch. Inputs, buttons and the results table are handed to the base
 * CalculatorFrame, while cards and further tabs are kept here, found again by their title keys.
 * After a calculation results_shown dresses the results table and fills the further tabs from the
 * road.
 */
#include "frame/card_frame_gui.h"

#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "frame/fitted_columns_gui.h"
#include "frame/results_table_gui.h"
#include "frame/frame_texts.h"
#include "frame/screen_fit_gui.h"
#include "frame/text_direction_gui.h"

namespace corvalen {

namespace {

// change_language compares the selector's item text with these two strings, so the language_combo
// text list must hold them exactly; an item spelled differently leaves the language as it is.
const QString kPersianItem = QStringLiteral("فارسی");
const QString kEnglishItem = QStringLiteral("English");

// The id selectors match the object names given while building (cardPanel, card, cardTitle and so
// on), so renaming a widget there drops its look here. %1 is the only placeholder; another percent
// sign followed by a digit would also be taken by arg().
QString window_style(const CardLayout& layout) {
  return QStringLiteral(R"(
QMainWindow, QMainWindow > QWidget { background-color: #F0F4F8; }
QLabel { background: transparent; color: #111827; }
QLabel#language_label { font-weight: bold; color: #111827; }
QComboBox {
  background-color: #F8FAFC; color: #111827; border: 1px solid #D1D5DB;
  border-radius: 5px; padding: 5px; min-height: 25px;
}
QComboBox:hover { background-color: #E2E8F0; }
QComboBox QAbstractItemView {
  background-color: #F8FAFC; color: #111827;
  selection-background-color: #3B82F6; selection-color: #FFFFFF;
}
QTabWidget::pane { border: none; background-color: #F8FAFC; border-radius: 8px; }
QTabWidget > QWidget > QWidget { background-color: #F8FAFC; }
QTabBar::tab {
  background-color: #C7D2FE; color: #111827; padding: 10px 20px;
  border-top-left-radius: 8px; border-top-right-radius: 8px; margin-right: 2px;
}
QTabBar::tab:selected { background-color: %1; color: #FFFFFF; }
QTabBar::tab:hover:!selected { background-color: #A5B4FC; }
QScrollArea#cardScroll { background-color: #F8FAFC; border: 1px solid #E2E8F0; border-radius: 8px; }
QScrollArea#cardScroll > QWidget > QWidget { background-color: #F8FAFC; }
QScrollArea#cardScrollPlain { background: transparent; border: none; }
QScrollArea#cardScrollPlain > QWidget > QWidget { background: transparent; }
QWidget#cardPanel, QWidget#resultsPanel {
  background-color: #F8FAFC; border: 1px solid #E2E8F0; border-radius: 8px;
}
QWidget#card { background-color: #FFFFFF; border: 1px solid #E5E7EB; border-radius: 6px; }
QLabel#cardTitle { font-weight: bold; color: #374151; font-size: 13px; border: none; margin-bottom: 5px; }
QLabel#cardLabel { border: none; color: #4B5563; }
QWidget#card QLineEdit {
  background-color: #FFFFFF; color: #111827; border: 1px solid #D1D5DB; border-radius: 4px; padding: 5px;
}
QLabel#results_label { font-weight: bold; font-size: 14px; color: #111827; }
QScrollBar:vertical { width: 12px; background: #E2E8F0; border-radius: 6px; }
QScrollBar:horizontal { height: 12px; background: #E2E8F0; border-radius: 6px; }
QScrollBar::handle:vertical { background: #9CA3AF; min-height: 20px; border-radius: 6px; }
QScrollBar::handle:horizontal { background: #9CA3AF; min-width: 20px; border-radius: 6px; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0px; height: 0px; }
)")
      .arg(layout.selected_tab_color);
}

// Both colours go in through one arg() call, which replaces %1 and %2 in a single pass.
QString button_style(const ButtonColors& colors) {
  return QStringLiteral(
             "QPushButton { background-color: %1; color: #FFFFFF; font-weight: bold; font-size: 14px; "
             "padding: 12px; border: none; border-radius: 6px; }"
             "QPushButton:hover { background-color: %2; }"
             "QPushButton:disabled { background-color: #E2E8F0; color: #9CA3AF; }")
      .arg(colors.normal, colors.hover);
}

// A style sheet of the table's own replaces this one whole, so header_color has no effect beside
// it.
QString table_style(const CardTable& spec) {
  if (!spec.style.isEmpty()) return spec.style;
  return QStringLiteral(
             "QTableWidget { background-color: #F8FAFC; border: none; color: #111827; }"
             "QTableWidget::item { padding: 5px; }"
             "QHeaderView::section { background-color: %1; color: #FFFFFF; font-weight: bold; padding: 8px; "
             "border: none; }")
      .arg(spec.header_color);
}

// A bare QWidget paints the sheet's border and rounded corners only with WA_StyledBackground set;
// the name is what the id selectors look for.
QWidget* styled(QWidget* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  widget->setAttribute(Qt::WA_StyledBackground, true);
  return widget;
}

}  // namespace

// With before_underscore "A_lr" is cut to "A" and gives "A_label"; with whole_key it gives
// "A_lr_label". A key without an underscore comes through section() whole, so both rules then
// agree.
QString card_label_key(const QString& input_key, CardLabels rule) {
  const QString stem = rule == CardLabels::before_underscore ? input_key.section(QLatin1Char('_'), 0, 0) : input_key;
  return stem + QStringLiteral("_label");
}

Input<FrameInputs> card_field(const char* key, const char* default_text, CardLabels rule) {
  return unread_field<FrameInputs>(key)
      .prefilled(QString::fromUtf8(default_text))
      .labelled_by(card_label_key(QString::fromUtf8(key), rule));
}

Input<FrameInputs> card_option(const char* key) { return option_switch<FrameInputs>(key); }

// The order matters: the language is set before any text is looked up, and build() comes before
// update_ui_texts(), which uses the widgets without checking them. Although update_ui_texts() is
// virtual, the call here runs CardFrame's own version, since a derived part does not exist yet; a
// derived class must label its additions itself.
CardFrame::CardFrame(CalculationRoad road, CardLayout layout, QWidget* parent)
    : CalculatorFrame(std::move(road), parent), layout_(std::move(layout)) {
  set_language(Language::fa);
  setWindowTitle(text(QStringLiteral("window_title")));
  set_fitted_geometry(this, layout_.geometry);
  setFont(QFont(QStringLiteral("Arial"), 11));
  setStyleSheet(window_style(layout_));
  build();
  update_ui_texts();
}

CardFrame::~CardFrame() = default;

// find() is used rather than operator[], which would insert an entry of null pointers for an
// unknown key.
QWidget* CardFrame::card(const QString& title_key) const {
  auto it = cards_.find(title_key);
  return it == cards_.end() ? nullptr : it->second.widget;
}

QGridLayout* CardFrame::card_grid(const QString& title_key) const {
  auto it = cards_.find(title_key);
  return it == cards_.end() ? nullptr : it->second.grid;
}

QLabel* CardFrame::card_title(const QString& title_key) const {
  auto it = cards_.find(title_key);
  return it == cards_.end() ? nullptr : it->second.title;
}

// Returns the first match, so tabs need distinct title keys to be reachable here.
QTableWidget* CardFrame::tab_table(const QString& title_key) const {
  for (const Tab& tab : tabs_)
    if (tab.title_key == title_key) return tab.table;
  return nullptr;
}

void CardFrame::build() {
  auto* central = new QWidget(this);
  central->setObjectName(QStringLiteral("central"));
  setCentralWidget(central);
  auto* main_layout = new QVBoxLayout(central);
  main_layout->setObjectName(QStringLiteral("main_layout"));
  main_layout->setContentsMargins(15, 15, 15, 15);
  main_layout->setSpacing(10);
  main_layout->addWidget(build_language_row(central));

  tab_widget_ = new QTabWidget(central);
  tab_widget_->setObjectName(QStringLiteral("tab_widget"));
  tab_widget_->setFont(QFont(QStringLiteral("Arial"), 12));
  main_layout->addWidget(tab_widget_, 1);
  // Tabs are added without titles. The input tab must stay at index 0 and the others follow in
  // layout order, because update_ui_texts labels tabs_[i] at position i + 1.
  tab_widget_->addTab(build_input_tab(), QString());
  for (const CardTab& spec : layout_.tabs) {
    auto* page = new QWidget();
    page->setObjectName(spec.title_key);
    auto* column = new QVBoxLayout(page);
    // The number of columns is fixed here from the header list in the starting language. A later
    // relabelling only sets header texts, so the lists of both languages need the same length.
    QTableWidget* table = make_table(spec.table, text_list(spec.table.headers_key).size(), page);
    table->setObjectName(spec.title_key + QStringLiteral("_table"));
    column->addWidget(table);
    tabs_.push_back({spec.title_key, spec.table, table});
    tab_widget_->addTab(page, QString());
  }
}

QWidget* CardFrame::build_language_row(QWidget* parent) {
  auto* row = new QWidget(parent);
  row->setObjectName(QStringLiteral("language_panel"));
  auto* grid = new QGridLayout(row);
  grid->setContentsMargins(0, 0, 0, 0);
  language_label_ = new QLabel(row);
  language_label_->setObjectName(QStringLiteral("language_label"));
  auto* combo = new DirectedComboBox(row);
  combo->setObjectName(QStringLiteral("language_combo"));
  // The items are added before the signal is connected; otherwise the first one, becoming current,
  // would already call change_language during the build.
  combo->addItems(text_list(QStringLiteral("language_combo")));
  language_label_->setBuddy(combo);
  set_language_combo(combo);
  grid->addWidget(language_label_, 0, 0, Qt::AlignLeft);
  grid->addWidget(combo, 0, 1, Qt::AlignRight);
  connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this, &CardFrame::change_language);
  return row;
}

QWidget* CardFrame::build_input_tab() {
  auto* tab = new QWidget();
  tab->setObjectName(QStringLiteral("input_tab"));
  auto* grid = new QGridLayout(tab);
  grid->setContentsMargins(15, 15, 15, 15);
  grid->setSpacing(15);
  grid->addWidget(build_card_column(tab), 0, 0);
  grid->addWidget(build_results_panel(tab), 0, 1);
  // With the default stretches 1 and 2 the results panel gets about two thirds of the width,
  // unless the minimum set by keep_card_column_whole claims more for the cards.
  grid->setColumnStretch(0, layout_.card_stretch);
  grid->setColumnStretch(1, layout_.results_stretch);
  return tab;
}

// In both forms `column` ends up as the parent of the cards and buttons and `stack` as its layout.
// For a panel that is a widget nested inside the holder; otherwise it is the holder itself.
QWidget* CardFrame::build_card_column(QWidget* parent) {
  const bool panel = layout_.column == CardColumn::panel;
  auto* scroll = new QScrollArea(parent);
  scroll->setObjectName(panel ? QStringLiteral("cardScrollPlain") : QStringLiteral("cardScroll"));
  // The holder follows the width of the view. With the horizontal bar off, anything wider would be
  // cut off with no way to reach it, which is why keep_card_column_whole sets a minimum width.
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  if (panel) scroll->setFrameShape(QFrame::NoFrame);
  auto* holder = new QWidget(scroll);
  auto* stack = new QVBoxLayout(holder);
  QWidget* column = holder;
  if (panel) {
    // The panel carries the look; the area around it only scrolls on a small screen.
    stack->setContentsMargins(0, 0, 0, 0);
    column = styled(new QWidget(holder), "cardPanel");
    stack->addWidget(column);
    stack = new QVBoxLayout(column);
    stack->setContentsMargins(layout_.panel_margins, layout_.panel_margins, layout_.panel_margins,
                              layout_.panel_margins);
  } else {
    stack->setContentsMargins(15, 15, 15, 15);
  }
  stack->setSpacing(15);
  for (const Card& spec : layout_.cards) {
    const Built built = build_card(spec, column);
    // Title keys must be distinct: a second card with the same key would take over this entry, and
    // the first card's title would no longer be relabelled.
    cards_[spec.title_key] = built;
    stack->addWidget(built.widget);
  }
  QPushButton* calculate = make_button(QStringLiteral("calculate_button"), column);
  stack->addWidget(calculate);
  // Each view's button is registered under the view's key; update_ui_texts looks it up by that key
  // and uses it unchecked.
  for (const ViewSpec& view : road().views()) {
    QPushButton* button = make_button(view.key, column);
    add_view_button(view.key, button);
    stack->addWidget(button);
  }
  QPushButton* export_button = make_button(QStringLiteral("export_button"), column);
  export_button->setEnabled(false);
  stack->addWidget(export_button);
  // Takes up the spare height below, so the cards and buttons stay together at the top.
  stack->addStretch();
  set_buttons(calculate, export_button);
  scroll->setWidget(holder);
  card_column_ = scroll;
  card_stack_ = column;
  return scroll;
}

// Adds one grid row per input, label in column 0 and editor in column 1, and registers the pair
// with the base frame under the input's key. Label and title texts stay empty until
// update_ui_texts.
CardFrame::Built CardFrame::build_card(const Card& spec, QWidget* parent) {
  QWidget* widget = styled(new QWidget(parent), "card");
  auto* column = new QVBoxLayout(widget);
  column->setContentsMargins(10, 10, 10, 10);
  auto* title = new QLabel(widget);
  title->setObjectName(QStringLiteral("cardTitle"));
  title->setWordWrap(true);
  column->addWidget(title);
  auto* grid = new QGridLayout();
  column->addLayout(grid);
  int row = 0;
  for (const QString& key : spec.inputs) {
    const InputSpec* input = road().input(key);
    // A key the road does not declare is passed over before `row` advances, so it leaves no gap in
    // the grid.
    if (!input) continue;
    auto* label = new QLabel(widget);
    label->setObjectName(QStringLiteral("cardLabel"));
    label->setWordWrap(true);
    grid->addWidget(label, row, 0);
    if (input->is_field()) {
      auto* edit = new QLineEdit(input->default_text, widget);
      edit->setObjectName(key);
      // A typed number reads left to right in either language.
      edit->setLayoutDirection(Qt::LeftToRight);
      add_entry(key, label, edit);
      grid->addWidget(edit, row, 1);
    } else {
      // The list gets no items here; refill_options is called from update_ui_texts once all cards
      // are built.
      auto* combo = new DirectedComboBox(widget);
      combo->setObjectName(key + QStringLiteral("_combo"));
      add_option(key, label, combo);
      grid->addWidget(combo, row, 1);
    }
    ++row;
  }
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(1, 1);
  return {widget, grid, title};
}

QWidget* CardFrame::build_results_panel(QWidget* parent) {
  QWidget* panel = styled(new QWidget(parent), "resultsPanel");
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(15, 15, 15, 15);
  results_label_ = new QLabel(panel);
  results_label_->setObjectName(QStringLiteral("results_label"));
  column->addWidget(results_label_);
  QTableWidget* table = make_table(layout_.results, text_list(layout_.results.headers_key).size(), panel);
  table->setObjectName(QStringLiteral("results_table"));
  column->addWidget(table, 1);
  set_results_table(table);
  return panel;
}

// The key serves as object name and as the lookup for colours; a key without an entry in the
// layout's buttons takes the shared view colours.
QPushButton* CardFrame::make_button(const QString& key, QWidget* parent) {
  auto* button = new QPushButton(parent);
  button->setObjectName(key);
  auto it = layout_.buttons.find(key);
  button->setStyleSheet(button_style(it == layout_.buttons.end() ? layout_.view_buttons : it->second));
  return button;
}

QTableWidget* CardFrame::make_table(const CardTable& spec, int columns, QWidget* parent) {
  auto* table = new QTableWidget(0, columns, parent);
  read_texts_in_their_direction(table);
  table->setStyleSheet(table_style(spec));
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The filter sits on the viewport, whose parent is the table; eventFilter relies on that to find
  // the table. Tables that do not fit their columns get no filter, so eventFilter need not ask for
  // the setting.
  if (spec.columns_fit_contents) table->viewport()->installEventFilter(this);
  return table;
}

// Index -1 yields an empty text, which matches neither language and returns. Choosing the language
// already in use also returns, before anything is relabelled.
void CardFrame::change_language(int index) {
  const QString item = language_combo()->itemText(index);
  Language chosen;
  if (item == kPersianItem)
    chosen = Language::fa;
  else if (item == kEnglishItem)
    chosen = Language::en;
  else
    return;
  if (chosen == language()) return;
  set_language(chosen);
  // update_ui_texts blocks the same combo again while refilling it. Each blocker restores the
  // state it found, so signals stay off until this outer one ends, even for an override that
  // touches the combo later.
  const QSignalBlocker quiet(language_combo());
  update_ui_texts();
}

// Texts go in first, then options, visibility, tables and direction. The column is measured after
// that, so its minimum width reflects the new labels and button texts.
void CardFrame::update_ui_texts() {
  setWindowTitle(text(QStringLiteral("window_title")));
  tab_widget_->setTabText(0, as_written(text(QStringLiteral("tab_inputs"))));
  for (int i = 0; i < static_cast<int>(tabs_.size()); ++i)
    tab_widget_->setTabText(i + 1, as_written(text(tabs_[i].title_key)));
  calculate_button()->setText(as_written(text(QStringLiteral("calculate_button"))));
  for (const ViewSpec& view : road().views()) view_button(view.key)->setText(as_written(text(view.key)));
  export_button()->setText(as_written(text(QStringLiteral("export_button"))));
  results_label_->setText(text(QStringLiteral("results_label")));
  language_label_->setText(text(QStringLiteral("language_label")));
  {
    // The current language first; refilling it is not a choice of the user's.
    const QSignalBlocker quiet(language_combo());
    language_combo()->clear();
    language_combo()->addItems(text_list(QStringLiteral("language_combo")));
    language_combo()->setCurrentIndex(0);
  }
  for (const InputSpec& input : road().inputs()) {
    QLabel* row_label = label(input.key);
    // An input declared by the road but placed on no card has no label to write.
    if (!row_label) continue;
    const QString key = input.label_text_key();
    row_label->setText(road().own_texts().contains(language(), key) ? text(key) : input.key);
  }
  for (const auto& [title_key, built] : cards_) built.title->setText(text(title_key));
  refill_options();
  apply_visibility();
  relabel_tables();
  set_direction();
  keep_card_column_whole();
  update_calculate_button();
}

// Rows are written again only where the table asks for it and results are kept. Headers come after
// the rows, and the columns are fitted once more then, because header texts in the other language
// may need different widths.
void CardFrame::relabel_tables() {
  auto headers = [this](QTableWidget* table, const CardTable& spec) {
    table->setHorizontalHeaderLabels(text_list(spec.headers_key));
    if (spec.columns_fit_contents) fit_columns_to_width(*table);
  };
  if (layout_.results.refill_on_language_switch && road().has_kept()) {
    show_rows(results_table(), road().table(language()).data);
    if (layout_.results.after_fill) layout_.results.after_fill(*results_table());
  }
  headers(results_table(), layout_.results);
  for (const Tab& tab : tabs_) {
    if (tab.spec.refill_on_language_switch && road().has_kept()) fill_tab(tab);
    headers(tab.table, tab.spec);
  }
}

void CardFrame::keep_card_column_whole() {
  // The column never gets narrower than its buttons' texts and its fields in their style; it
  // scrolls up and down.
  // Measured on the widget whose layout holds the cards and buttons (the layouts around it take
  // new texts in only through posted layout requests).
  card_stack_->ensurePolished();
  // The bar's width is counted even while it is hidden, so its appearing does not cover the cards.
  // For example, a hint of 300, a bar of 12 and a frame of 1 give 300 + 12 + 2 * 1 = 314.
  card_column_->setMinimumWidth(card_stack_->minimumSizeHint().width() +
                                card_column_->verticalScrollBar()->sizeHint().width() +
                                2 * card_column_->frameWidth());
}

// Without a `rows` function the table is shown with no rows. after_fill runs before the fitting,
// so column widths it sets can be changed by the fitting where columns_fit_contents is on.
void CardFrame::fill_tab(const Tab& tab) {
  show_rows(tab.table, tab.spec.rows ? tab.spec.rows(road(), language()).data : std::vector<QStringList>{});
  if (tab.spec.after_fill) tab.spec.after_fill(*tab.table);
  if (tab.spec.columns_fit_contents) fit_columns_to_width(*tab.table);
}

// The results table's own rows are not written here, only dressed and fitted; the further tabs are
// filled completely.
void CardFrame::results_shown() {
  if (layout_.results.after_fill) layout_.results.after_fill(*results_table());
  if (layout_.results.columns_fit_contents) fit_columns_to_width(*results_table());
  for (const Tab& tab : tabs_) fill_tab(tab);
}

bool CardFrame::eventFilter(QObject* watched, QEvent* event) {
  // A table's room changes with its window, its row numbers and its scroll bars.
  if (event->type() == QEvent::Resize)
    if (auto* table = qobject_cast<QTableWidget*>(watched->parent())) fit_columns_to_width(*table);
  // The resize is passed on rather than swallowed, so the base class still sees it.
  return CalculatorFrame::eventFilter(watched, event);
}

// Children inherit the direction unless they have one of their own. The number fields were set
// left to right in build_card and therefore keep it, while the label and tables are set explicitly
// here. The casts give the braced list a single element type.
void CardFrame::set_direction() {
  const Qt::LayoutDirection direction = language() == Language::fa ? Qt::RightToLeft : Qt::LeftToRight;
  for (QWidget* w : {centralWidget(), static_cast<QWidget*>(tab_widget_), static_cast<QWidget*>(language_label_),
                     static_cast<QWidget*>(results_table())})
    w->setLayoutDirection(direction);
  for (const Tab& tab : tabs_) tab.table->setLayoutDirection(direction);
}

}  // namespace corvalen
