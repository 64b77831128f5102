#include "Column/02-P-M/interaction/interaction_frame_gui.h"

#include <QCheckBox>
#include <QStyle>
#include <array>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "Column/02-P-M/interaction/interaction_inputs.h"
#include "Column/02-P-M/interaction/interaction_styles.h"
#include "base/modal_gui.h"
#include "frame/frame_texts.h"
#include "frame/results_table_gui.h"

namespace corvalen::interaction {

namespace {

constexpr int kRowHeight = 40;
constexpr int kStartLayerRows = 5;
constexpr int kResultRows = 6;

// The interaction-diagram window's module styles, applied to the whole window.
QString module_styles() {
  return styles::main_window() + styles::label() + styles::line_edit() + styles::combo_box() + styles::check_box() +
         styles::button() + styles::table() + styles::panel() + styles::tab_widget();
}

QWidget* scrolling(QWidget* panel, QWidget* parent) {
  auto* area = new QScrollArea(parent);
  area->setWidgetResizable(true);
  area->setFrameShape(QFrame::NoFrame);
  area->setWidget(panel);
  return area;
}

QTableWidgetItem* empty_cell() { return new QTableWidgetItem(QString()); }

// Column widths of the results table: the interaction-diagram window's; the slender window's at
// start (the table's own default) and after a calculation.
using Widths = std::array<int, 7>;
// The last column's status text wraps, so it stays narrower than the numbers need in all.
constexpr Widths kInteractionWidths{150, 100, 100, 100, 100, 100, 150};
constexpr Widths kSlenderStartWidths{100, 100, 100, 100, 100, 100, 100};
constexpr Widths kSlenderWidths{200, 150, 150, 100, 150, 150, 300};

// Each column as wide as asked, or as its header text (and, with `contents`, every cell of it but
// the last column's, whose long texts wrap) needs.
void fit_columns(QTableWidget* table, const Widths& widths, bool contents = false) {
  const int last = table->columnCount() - 1;
  for (int c = 0; c <= last && c < static_cast<int>(widths.size()); ++c) {
    int width = std::max(widths[c], table->horizontalHeader()->sectionSizeHint(c));
    if (contents && c < last) {
      table->resizeColumnToContents(c);
      width = std::max(width, table->columnWidth(c));
    }
    table->setColumnWidth(c, width);
  }
  // The table is as wide as its columns: the results panel scrolls, not the table.
  int total = table->verticalHeader()->sizeHint().width() + 2 * table->frameWidth() + 2;
  for (int c = 0; c <= last; ++c) total += table->columnWidth(c);
  table->setMinimumWidth(total);
}

}  // namespace

InteractionFrame::InteractionFrame(CalculationRoad road, InteractionLayout layout, QWidget* parent)
    : CalculatorFrame(std::move(road), parent), layout_(std::move(layout)) {
  build();
  refill_options();
  relabel();
  fit_widths();
  apply_visibility();
  update_calculate_button();
}

InteractionFrame::~InteractionFrame() = default;

void InteractionFrame::fit_widths() {
  // The inputs panel as wide as its texts in the current language, without scrolling sideways.
  QWidget* panel = static_cast<QScrollArea*>(inputs_area_)->widget();
  inputs_area_->setMinimumWidth(panel->sizeHint().width() + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4);
  fit_columns(results_table(), column_widths(), filled_);
}

QCheckBox* InteractionFrame::check(const QString& key) const {
  auto it = checks_.find(key);
  return it == checks_.end() ? nullptr : it->second;
}

void InteractionFrame::build() {
  const bool slender = layout_.kind == WindowKind::slender_column;
  setGeometry(10, 50, 1600, 800);
  setFont(QFont(QStringLiteral("Arial"), 13));
  setStyleSheet(slender ? styles::main_window() : module_styles());

  const TabbedCentral head = build_tabbed_central();
  language_label_ = head.language_label;
  tab_widget_ = head.tab_widget;
  QWidget* tab = head.tab;
  auto* tab_grid = new QGridLayout(tab);
  tab_grid->setContentsMargins(4, 4, 4, 4);
  tab_grid->setSpacing(6);

  auto* input_panel = new QWidget(tab);
  input_panel->setObjectName(QStringLiteral("interactionPanel"));
  input_panel->setAttribute(Qt::WA_StyledBackground, true);
  auto* input_grid = new QGridLayout(input_panel);
  input_grid->setContentsMargins(20, 20, 20, 20);
  input_grid->setSpacing(5);
  // Labels and editors (192 wide) keep to 280 and 200, so the results table has room beside them.
  input_grid->setColumnMinimumWidth(0, 280);
  input_grid->setColumnMinimumWidth(1, 200);
  build_inputs(input_grid, input_panel);

  auto* results_panel = new QWidget(tab);
  results_panel->setObjectName(QStringLiteral("interactionPanel"));
  results_panel->setAttribute(Qt::WA_StyledBackground, true);
  auto* results_layout = new QVBoxLayout(results_panel);
  results_layout->setContentsMargins(8, 20, 8, 20);
  results_layout->setSpacing(12);
  results_label_ = new QLabel(results_panel);
  results_label_->setObjectName(QStringLiteral("results_label"));
  auto* table = new QTableWidget(kResultRows, text_list(QStringLiteral("table_headers")).size(), results_panel);
  table->setObjectName(QStringLiteral("results_table"));
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setWordWrap(true);
  table->setFont(font());  // the window's 13 points: full-precision numbers stay readable
  if (slender) {
    table->setStyleSheet(styles::table());
    table->horizontalHeader()->setMinimumHeight(kRowHeight);
    table->verticalHeader()->setDefaultSectionSize(kRowHeight);
    results_label_->setStyleSheet(styles::label());
    language_label_->setStyleSheet(styles::label());
  } else {
    table->setAlternatingRowColors(true);
  }
  set_results_table(table);
  results_layout->addWidget(results_label_);
  results_layout->addWidget(table, 1);
  if (!slender) results_layout->addStretch();

  // The inputs take the width of their content and the results the rest, so the results table
  // shows whole on wide screens; on a small screen the results panel scrolls.
  inputs_area_ = scrolling(input_panel, tab);
  tab_grid->addWidget(inputs_area_, 0, 0);
  tab_grid->addWidget(scrolling(results_panel, tab), 0, 1);
  tab_grid->setColumnStretch(0, 0);
  tab_grid->setColumnStretch(1, 1);

  connect(language_combo(), qOverload<int>(&QComboBox::currentIndexChanged), this, &InteractionFrame::change_language);
  // After the frame's own Calculate: the rows grow to show their texts whole.
  connect(calculate_button(), &QPushButton::clicked, this, &InteractionFrame::size_results);
}

void InteractionFrame::build_inputs(QGridLayout* grid, QWidget* panel) {
  const bool slender = layout_.kind == WindowKind::slender_column;
  // A line edit turns its own direction to that of the text typed into it; absolute alignments keep
  // it where it stood.
  const Qt::Alignment label_align = slender ? Qt::Alignment() : Qt::AlignLeft;
  const Qt::Alignment editor_align = slender ? Qt::Alignment() : Qt::AlignRight | Qt::AlignAbsolute;
  int row = 0;
  for (const InputSpec& input : road().inputs()) {
    if (input.key == kLayersKey) continue;  // the table is laid out below the fields
    if (input.kind == InputSpec::Kind::layout) {
      // Every other input a layout hands over itself is a check box, in the label column.
      auto* box = new QCheckBox(panel);
      box->setObjectName(input.key);
      if (slender) box->setStyleSheet(styles::check_box());
      checks_[input.key] = box;
      grid->addWidget(box, row++, 0, label_align);
      connect(box, &QCheckBox::toggled, this, [this] {
        apply_visibility();
        update_calculate_button();
      });
      continue;
    }
    auto* label = new QLabel(panel);
    label->setObjectName(input.key + QStringLiteral("_label"));
    if (slender) label->setStyleSheet(styles::plain_label());
    grid->addWidget(label, row, 0, label_align);
    QWidget* editor;
    if (input.is_field()) {
      auto* edit = new QLineEdit(panel);
      edit->setObjectName(input.key);
      edit->setText(input.default_text);
      add_entry(input.key, label, edit);
      editor = edit;
    } else {
      auto* combo = new QComboBox(panel);
      combo->setObjectName(input.key + QStringLiteral("_combo"));
      add_option(input.key, label, combo);
      editor = combo;
    }
    if (slender) editor->setMinimumHeight(kRowHeight);
    grid->addWidget(editor, row++, 1, editor_align);
  }

  layers_label_ = new QLabel(panel);
  layers_label_->setObjectName(QStringLiteral("layers_label"));
  if (slender) layers_label_->setStyleSheet(styles::label());
  grid->addWidget(layers_label_, row++, 0, 1, 2, label_align);
  layers_table_ = new QTableWidget(0, 3, panel);
  layers_table_->setObjectName(QStringLiteral("layers_table"));
  layers_table_->setMinimumHeight(300);
  // Its three columns (200 wide where there is room) share the width of the panel's two columns,
  // which leaves the results panel room for its table.
  layers_table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  layers_table_->horizontalHeader()->setMinimumSectionSize(150);
  layers_table_->setMinimumWidth(3 * 150 + 50);
  if (slender) layers_table_->setStyleSheet(styles::table());
  grid->addWidget(layers_table_, row++, 0, 1, 2);
  for (int r = 0; r < kStartLayerRows; ++r) add_layer_row();
  connect(layers_table_, &QTableWidget::cellChanged, this, &InteractionFrame::update_calculate_button);

  auto add_button = [&](const QString& key, bool danger = false) {
    auto* button = new QPushButton(panel);
    button->setObjectName(key);
    if (danger) button->setStyleSheet(styles::button_danger());
    else if (slender) button->setStyleSheet(styles::button());
    if (slender) button->setMinimumHeight(kRowHeight);
    grid->addWidget(button, row++, 1, editor_align);
    return button;
  };
  add_layer_button_ = add_button(QStringLiteral("add_layer_button"));
  remove_layer_button_ = add_button(QStringLiteral("remove_layer_button"), true);
  connect(add_layer_button_, &QPushButton::clicked, this, &InteractionFrame::add_layer_row);
  connect(remove_layer_button_, &QPushButton::clicked, this, &InteractionFrame::remove_layer_row);
  QPushButton* calculate = add_button(QStringLiteral("calculate_button"));
  QPushButton* export_button = add_button(QStringLiteral("export_button"));
  calculate->setEnabled(false);
  export_button->setEnabled(false);
  set_buttons(calculate, export_button);
  for (const ViewSpec& view : road().views()) add_view_button(view.key, add_button(view.key));
  section_button_ = add_button(QStringLiteral("section_button"));
  section_button_->setEnabled(false);
  connect(section_button_, &QPushButton::clicked, this, &InteractionFrame::show_section);

  const int rows = std::max(row, slender ? 30 : 20);
  for (int r = 0; r < rows; ++r) grid->setRowMinimumHeight(r, kRowHeight);
  grid->setRowStretch(rows, 1);
}

void InteractionFrame::relabel() {
  setWindowTitle(text(QStringLiteral("window_title")));
  tab_widget_->setTabText(0, text(QStringLiteral("tab_inputs")));
  for (const InputSpec& input : road().inputs()) {
    if (QLabel* l = label(input.key)) l->setText(text(input.label_text_key()));
    if (QCheckBox* box = check(input.key)) {
      // A check box draws its text in the application's direction: in English a left-to-right
      // mark keeps the closing "?" at the end under the right-to-left launcher.
      const QString shown = text(input.label_text_key());
      box->setText(language() == Language::en ? shown + QChar(0x200E) : shown);
      box->setAccessibleName(shown);
    }
  }
  layers_label_->setText(text(QStringLiteral("layers_label")));
  layers_table_->setHorizontalHeaderLabels(text_list(QStringLiteral("layers_headers")));
  add_layer_button_->setText(text(QStringLiteral("add_layer_button")));
  remove_layer_button_->setText(text(QStringLiteral("remove_layer_button")));
  calculate_button()->setText(text(QStringLiteral("calculate_button")));
  export_button()->setText(text(QStringLiteral("export_button")));
  for (const ViewSpec& view : road().views()) view_button(view.key)->setText(text(view.key));
  section_button_->setText(text(QStringLiteral("section_button")));
  results_label_->setText(text(QStringLiteral("results_label")));
  results_table()->setHorizontalHeaderLabels(text_list(QStringLiteral("table_headers")));
  language_label_->setText(text(QStringLiteral("language_label")));
}

void InteractionFrame::change_language(int index) {
  set_language(language_from_index(index));
  update_ui_texts();
}

void InteractionFrame::update_ui_texts() {
  refill_options();
  relabel();
  apply_visibility();
  // The rows are named by the point names; their other cells stay in the calculation's language.
  if (road().has_kept()) set_parameter_cells(results_table(), text_list(QStringLiteral("point_names")));
  fit_widths();
  finish_language_switch();
}

void InteractionFrame::update_calculate_button() {
  if (!calculate_button() || !section_button_ || !layout_.gate) return;
  const Gate gate = layout_.gate(raw_inputs());
  calculate_button()->setEnabled(gate.calculate);
  const bool kept = road().has_kept();
  export_button()->setEnabled(kept && !gate.non_number);
  for (const ViewSpec& view : road().views()) {
    const bool follows_gate = !layout_.calculate_only_views.contains(view.key);
    view_button(view.key)->setEnabled(road().view_available(view.key) && (!follows_gate || !gate.non_number));
  }
  section_button_->setEnabled(gate.show_section);
}

void InteractionFrame::add_layer_row() {
  const int row = layers_table_->rowCount();
  const QSignalBlocker quiet(layers_table_);
  layers_table_->insertRow(row);
  for (int c = 0; c < 3; ++c) layers_table_->setItem(row, c, empty_cell());
  update_calculate_button();
}

void InteractionFrame::remove_layer_row() {
  if (layers_table_->rowCount() > 0) layers_table_->removeRow(layers_table_->rowCount() - 1);
  update_calculate_button();
}

void InteractionFrame::add_layout_inputs(FrameInputs& raw) const {
  if (layers_table_) {
    std::vector<LayerCells> rows;
    auto cell = [this](int r, int c) {
      const QTableWidgetItem* item = layers_table_->item(r, c);
      return item ? item->text() : QString();
    };
    for (int r = 0; r < layers_table_->rowCount(); ++r) rows.push_back({cell(r, 0), cell(r, 1), cell(r, 2)});
    put_layer_cells(raw, rows);
  }
  for (const auto& [key, box] : checks_) put_check(raw, key, box->isChecked());
}

void InteractionFrame::show_section() {
  const FrameInputs raw = raw_inputs();
  const Outcome<SectionInput> section =
      read_section(raw.field_text(QStringLiteral("b")), raw.field_text(QStringLiteral("h")),
                   raw.field_text(QStringLiteral("cover")), layer_cells(raw));
  if (!section.ok()) {
    message(MessageKind::critical, frame_key::error_title, section.message());
    return;
  }
  SectionDialog dialog(section.value(), language(), layout_.kind, this);
  run_modal(dialog);
}

const std::array<int, 7>& InteractionFrame::column_widths() const {
  if (layout_.kind == WindowKind::interaction_diagram) return kInteractionWidths;
  return filled_ ? kSlenderWidths : kSlenderStartWidths;
}

void InteractionFrame::size_results() {
  if (!road().has_kept()) return;
  filled_ = true;
  QTableWidget* table = results_table();
  int least = 0;
  if (layout_.kind == WindowKind::slender_column) {
    table->horizontalHeader()->setMinimumHeight(50);
    least = 50;
  }
  // Numbers show whole (the interaction-diagram window writes them at full precision); the status
  // text wraps and its row grows.
  fit_columns(table, column_widths(), true);
  table->resizeRowsToContents();
  // The cells paint inside a margin their size hint leaves out: without it a last wrapped line
  // would be cut.
  constexpr int kPaintMargin = 8;
  for (int r = 0; r < table->rowCount(); ++r)
    table->setRowHeight(r, std::max(least, table->rowHeight(r) + kPaintMargin));
}

}  // namespace corvalen::interaction
