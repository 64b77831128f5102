/*
 * Builds a calculator window whose input grid is thrown away and made anew from the texts whenever
 * the language changes. The constructor sets up the fixed parts (language selector, scroll area,
 * results table) and then calls update_inputs(), which fills the grid from the road's declared
 * inputs and registers each entry, option list and button with the base frame. change_language()
 * saves what was typed, switches the language, rebuilds, and puts the values back before it
 * calculates again. Pointers to entries, option lists or buttons must therefore not be kept across
 * a switch.
 */
#include "frame/rebuilding_frame_gui.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "frame/fitting_widgets_gui.h"
#include "frame/results_table_gui.h"
#include "frame/screen_fit_gui.h"

namespace corvalen {

namespace {

constexpr int kEntryMinWidth = 80;

// Widgets added to a shown window show only once control returns to the loop; until then the
// layout leaves them out of its sizes. Shows them now, so the grid measures what it holds.
void show_items(QLayout* layout) {
  for (int i = 0; i < layout->count(); ++i) {
    QLayoutItem* item = layout->itemAt(i);
    if (QWidget* w = item->widget()) w->show();
    // The heads of a field group sit in a nested row, which the grid reports as a layout and not
    // as a widget.
    if (QLayout* nested = item->layout()) show_items(nested);
  }
}

}  // namespace

RebuildingFrame::RebuildingFrame(CalculationRoad road, RebuildingLayout layout, QWidget* parent)
    : CalculatorFrame(std::move(road), parent), layout_(std::move(layout)) {
  // An empty map means the shared styles; a layout that supplies its own map must hold every name
  // it wants styled, since the two are not merged.
  if (layout_.styles.empty()) layout_.styles = rebuilding_frame_styles();
  setStyleSheet(style("main_window"));
  setWindowTitle(text("window_title"));
  set_fitted_geometry(this, QRect(100, 100, 1200, 800));

  auto* central = new QWidget(this);
  setCentralWidget(central);
  auto* row = new QHBoxLayout(central);
  row->setContentsMargins(20, 20, 20, 20);
  row->setSpacing(20);

  auto* input_panel = new QFrame(central);
  input_panel->setObjectName("rebuildingPanel");
  input_panel->setStyleSheet(style("panel"));
  auto* input_column = new QVBoxLayout(input_panel);
  input_column->setContentsMargins(20, 20, 20, 20);
  auto* language_combo = new QComboBox(input_panel);
  language_combo->addItems({QStringLiteral("فارسی"), QStringLiteral("English")});
  language_combo->setStyleSheet(style("combo_box"));
  // The selector has no label of its own; its items name the languages.
  language_combo->setObjectName(QStringLiteral("language_combo"));
  language_combo->setAccessibleName(QStringLiteral("Language / زبان"));
  set_language_combo(language_combo);
  input_column->addWidget(language_combo);
  auto* scroll = inputs_scroll_ = new QScrollArea(input_panel);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; border: none; }"));
  auto* grid_holder = new QWidget(scroll);
  grid_holder->setStyleSheet(QStringLiteral("background: transparent;"));
  inputs_layout_ = new QGridLayout(grid_holder);
  inputs_layout_->setSpacing(15);
  scroll->setWidget(grid_holder);
  input_column->addWidget(scroll, 1);

  auto* results_panel = new QFrame(central);
  results_panel->setObjectName("rebuildingPanel");
  results_panel->setStyleSheet(style("panel"));
  auto* results_column = new QVBoxLayout(results_panel);
  results_column->setContentsMargins(20, 20, 20, 20);
  results_label_ = new QLabel(results_panel);
  results_label_->setObjectName(QStringLiteral("results_label"));
  results_label_->setStyleSheet(style("results_label"));
  auto* table = new QTableWidget(0, text_list("table_headers").size(), results_panel);
  table->setObjectName(QStringLiteral("results_table"));
  table->setStyleSheet(style("table"));
  if (layout_.column_widths.empty()) table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  set_results_table(table);
  if (!layout_.column_widths.empty()) {
    // The widths the columns take while the table has room; on a smaller screen they give way
    // together, and the last column takes what the table has beyond them.
    set_preferred_column_widths(table, layout_.column_widths);
    table->horizontalHeader()->setStretchLastSection(true);
  }
  results_column->addWidget(results_label_);
  results_column->addWidget(table, 1);

  row->addWidget(input_panel, 1);
  row->addWidget(results_panel, 2);

  // Connected only after the selector has its items: adding the first one changes the current
  // index, which would run change_language() before the grid is filled.
  connect(language_combo, qOverload<int>(&QComboBox::currentIndexChanged), this, &RebuildingFrame::change_language);
  update_inputs();
  update_table_headers();
  // Read before set_direction() may change it, so that the destructor can give back the direction
  // the application had.
  direction_found_ = QApplication::layoutDirection();
  set_direction(Qt::RightToLeft);
}

RebuildingFrame::~RebuildingFrame() {
  // Only a window that set the application's direction restores it; otherwise the direction
  // belonged to the window and goes with it.
  if (layout_.application_direction) QApplication::setLayoutDirection(direction_found_);
}

void RebuildingFrame::set_direction(Qt::LayoutDirection direction) {
  if (layout_.application_direction)
    QApplication::setLayoutDirection(direction);
  else
    setLayoutDirection(direction);
}

// Makes a styled entry named by the input's key. The caller places it in a layout and registers it
// with add_entry().
QLineEdit* RebuildingFrame::make_entry(const InputSpec& input, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setStyleSheet(style("line_edit"));
  edit->setObjectName(input.key);
  edit->setMinimumWidth(kEntryMinWidth);
  if (layout_.decimal_entries) {
    // A sign, digits (of any script) with one decimal point, an exponent: complete or on the way.
    static const QRegularExpression decimal(QStringLiteral("[+-]?(\\d+[.]?\\d*|[.]\\d*)?([eE][+-]?\\d*)?"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    // Every part of the pattern is optional, so the texts passed through while typing "-1.5e-3",
    // such as "-", "-1." and "-1.5e-", are all accepted, and so is an empty entry. A comma or a
    // letter other than e is refused.
    edit->setValidator(new QRegularExpressionValidator(decimal, edit));
  }
  return edit;
}

// Lays the group out from grid row r and returns the first free row after it. A group of three
// rows starting at 4 puts its title in 4, its heads in 5 and its fields in 6 to 8, and returns 9.
int RebuildingFrame::add_field_pairs(const FieldPairs& pairs, int r) {
  QWidget* holder = inputs_layout_->parentWidget();
  auto* title = new QLabel(text(pairs.title_key), holder);
  title->setStyleSheet(style("label"));
  inputs_layout_->addWidget(title, r++, 0, 1, 2);
  const QStringList heads = text_list(pairs.heads_key);
  auto* head_row = new QHBoxLayout();
  for (const QString& head : heads) {
    auto* label = new QLabel(head, holder);
    label->setStyleSheet(style("label"));
    head_row->addWidget(label);
  }
  inputs_layout_->addLayout(head_row, r++, 1);
  for (const FieldPairs::Row& row : pairs.rows) {
    const QString row_label = text(row.label_key);
    auto* label = new FieldLabel(row_label, holder);
    label->setStyleSheet(style("label"));
    inputs_layout_->addWidget(label, r, 0);
    auto* fields = new QWidget(holder);
    auto* line = new QHBoxLayout(fields);
    line->setContentsMargins(0, 0, 0, 0);
    const QString keys[] = {row.first, row.second};
    for (int i = 0; i < 2; ++i) {
      const InputSpec* input = road().input(keys[i]);
      // A key the road does not declare leaves its place in the row empty.
      if (!input) continue;
      QLineEdit* edit = make_entry(*input, fields);
      // value() gives an empty text when the list of heads is shorter than two, where an index
      // would be out of range.
      edit->setPlaceholderText(heads.value(i));
      // Each field is named by its row and its column, for assistive technology.
      auto* name = new QLabel(row_label + QStringLiteral(" ") + heads.value(i), fields);
      // The label only carries the name passed to add_entry(); it is in no layout and must not
      // appear over the fields.
      name->hide();
      add_entry(input->key, name, edit);
      line->addWidget(edit);
    }
    inputs_layout_->addWidget(fields, r++, 1);
  }
  return r;
}

// A name missing from the map gives an empty style sheet, which leaves the widget with the look it
// inherits.
QString RebuildingFrame::style(const QString& name) const {
  auto it = layout_.styles.find(name);
  return it == layout_.styles.end() ? QString() : it->second;
}

void RebuildingFrame::update_inputs() {
  // The old grid goes at once from the layout and is deleted when control returns to the loop.
  while (QLayoutItem* item = inputs_layout_->takeAt(0)) {
    if (QWidget* w = item->widget()) {
      // Deletion waits for the event loop, so without hiding, the old widgets would stay visible
      // among the new ones until then.
      w->hide();
      w->deleteLater();
    }
    if (QLayout* nested = item->layout()) {
      while (QLayoutItem* inner = nested->takeAt(0)) {
        if (QWidget* w = inner->widget()) {
          w->hide();
          w->deleteLater();
        }
        // takeAt() hands the item over to the caller, so it has to be deleted here; the widget it
        // held is deleted separately.
        delete inner;
      }
      nested->deleteLater();
    }
    delete item;
  }
  // Must come before the new entries and option lists are registered below under the same keys,
  // while the old widgets are on their way out.
  forget_inputs();
  QWidget* holder = inputs_layout_->parentWidget();
  // Finds the group that holds a key as either field of a row, or null for an input with a row of
  // its own.
  const auto group_of = [this](const QString& key) -> const FieldPairs* {
    for (const FieldPairs& pairs : layout_.field_pairs)
      for (const FieldPairs::Row& row : pairs.rows)
        if (row.first == key || row.second == key) return &pairs;
    return nullptr;
  };
  int r = 0;
  for (const InputSpec& input : road().inputs()) {
    if (const FieldPairs* pairs = group_of(input.key)) {
      // The whole group is placed when the first field of its first row comes up, and its other
      // fields are passed over. That first field must therefore be a declared input, or the group
      // gets no place in the grid. The match in group_of() ensures that rows is not empty here.
      if (pairs->rows.front().first == input.key) r = add_field_pairs(*pairs, r);
      continue;
    }
    auto* label = new FieldLabel(text(input.label_text_key()), holder);
    label->setStyleSheet(style("label"));
    inputs_layout_->addWidget(label, r, 0);
    if (input.is_field()) {
      QLineEdit* edit = make_entry(input, holder);
      inputs_layout_->addWidget(edit, r, 1);
      add_entry(input.key, label, edit);
    } else {
      auto* combo = new OptionList(holder);
      combo->setStyleSheet(style("combo_box"));
      combo->setObjectName(input.key + QStringLiteral("_combo"));
      combo->addItems(text_list(input.items_text_key()));
      inputs_layout_->addWidget(combo, r, 1);
      add_option(input.key, label, combo);
    }
    ++r;
  }
  // A second pass, once every entry is registered, covers the paired fields and the single ones
  // alike. After a language switch change_language() replaces these defaults with the typed texts.
  for (const InputSpec& input : road().inputs())
    if (input.is_field() && !input.default_text.isEmpty()) entry(input.key)->setText(input.default_text);
  // Captures r by reference, so each button takes the next row across both columns, in the order
  // of the calls.
  auto add_button = [&](const QString& key) {
    auto* button = new QPushButton(text(key), holder);
    button->setStyleSheet(style("button"));
    button->setMinimumHeight(45);
    inputs_layout_->addWidget(button, r++, 0, 1, 2);
    return button;
  };
  QPushButton* calculate = add_button("calculate_button");
  QPushButton* export_button = add_button("export_button");
  // A rebuilt grid has a new export button, so this closed state returns on every language switch
  // as well.
  export_button->setEnabled(false);
  set_buttons(calculate, export_button);
  for (const ViewSpec& view : road().views()) add_view_button(view.key, add_button(view.key));
  // The panel is at least as wide as its labels and entries: on a small screen it scrolls only
  // downward, never hiding the entries to one side.
  show_items(inputs_layout_);
  // Recomputes the layout now, so that the minimum read next belongs to the new texts. A grid 300
  // wide with a scroll bar of 16 gives the scroll area a minimum of 316.
  inputs_layout_->activate();
  inputs_scroll_->setMinimumWidth(inputs_layout_->minimumSize().width() +
                                  inputs_scroll_->verticalScrollBar()->sizeHint().width());
}

void RebuildingFrame::update_table_headers() {
  results_table()->setHorizontalHeaderLabels(text_list("table_headers"));
  results_label_->setText(text("results_label"));
}

// The typed values are taken first because update_inputs() discards the widgets that hold them,
// and the language is set before the rebuild because the new labels, items and headers are read in
// it.
void RebuildingFrame::change_language(int index) {
  const FrameInputs typed = raw_inputs();
  // Index 0 stays 0 and any other value becomes 1, so even -1, a selector with nothing chosen,
  // maps to one of the two languages.
  set_language(language_from_index(index == 0 ? 0 : 1));
  update_inputs();
  update_table_headers();
  setWindowTitle(text("window_title"));
  set_direction(language() == Language::fa ? Qt::RightToLeft : Qt::LeftToRight);
  // Also overwrites the defaults just filled in, so a field the user had cleared stays empty.
  for (const auto& [key, edit] : entries()) edit->setText(typed.field_text(key));
  for (const auto& [key, combo] : options())
    if (typed.option_index(key) >= 0) combo->setCurrentIndex(typed.option_index(key));
  // Runs after the texts and choices are back, so the results come from the user's values and not
  // from the defaults.
  if (calculate_pressed()) recalculate();
  update_calculate_button();
}

}  // namespace corvalen
