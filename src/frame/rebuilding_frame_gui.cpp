#include "frame/rebuilding_frame_gui.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

#include "base/dialogs_gui.h"
#include "frame/frame_texts.h"
#include "base/math_guard.h"
#include "base/result_rows.h"
#include "base/workbook.h"

namespace corvalen {

namespace {

constexpr int kColumns = 5;

QTableWidgetItem* cell(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(item->flags() & ~Qt::ItemIsEditable);
  return item;
}

}  // namespace

RebuildingFrame::RebuildingFrame(RebuildingFrameSpec spec, QWidget* parent)
    : QMainWindow(parent), spec_(std::move(spec)) {
  if (spec_.styles.empty()) spec_.styles = rebuilding_frame_styles();
  setStyleSheet(style("main_window"));
  setWindowTitle(text("window_title"));
  setGeometry(100, 100, 1200, 800);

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
  language_combo_ = new QComboBox(input_panel);
  language_combo_->addItems({QStringLiteral("فارسی"), QStringLiteral("English")});
  language_combo_->setStyleSheet(style("combo_box"));
  // The selector has no label of its own; its items name the languages.
  language_combo_->setObjectName(QStringLiteral("language_combo"));
  language_combo_->setAccessibleName(QStringLiteral("Language / زبان"));
  input_column->addWidget(language_combo_);
  auto* scroll = new QScrollArea(input_panel);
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
  results_table_ = new QTableWidget(0, kColumns, results_panel);
  results_table_->setObjectName(QStringLiteral("results_table"));
  results_table_->setStyleSheet(style("table"));
  results_table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  results_column->addWidget(results_label_);
  results_column->addWidget(results_table_, 1);

  row->addWidget(input_panel, 1);
  row->addWidget(results_panel, 2);

  connect(language_combo_, qOverload<int>(&QComboBox::currentIndexChanged), this,
          &RebuildingFrame::change_language);
  update_inputs();
  update_table_headers();
  setLayoutDirection(Qt::RightToLeft);
}

RebuildingFrame::~RebuildingFrame() = default;

QString RebuildingFrame::text(const QString& key) const {
  if (spec_.texts.contains(language_, key)) return spec_.texts.text(language_, key);
  return frame_texts().text(language_, key);
}

QStringList RebuildingFrame::text_list(const QString& key) const {
  if (spec_.texts.contains(language_, key)) return spec_.texts.list(language_, key);
  return frame_texts().list(language_, key);
}

QString RebuildingFrame::style(const QString& name) const {
  auto it = spec_.styles.find(name);
  return it == spec_.styles.end() ? QString() : it->second;
}

QLineEdit* RebuildingFrame::entry(const QString& key) const {
  auto it = entries_.find(key);
  return it == entries_.end() ? nullptr : it->second;
}

QPushButton* RebuildingFrame::view_button(const QString& key) const {
  auto it = view_buttons_.find(key);
  return it == view_buttons_.end() ? nullptr : it->second;
}

InputTexts RebuildingFrame::input_texts() const {
  InputTexts out;
  for (const auto& [key, edit] : entries_) out[key] = edit->text();
  return out;
}

void RebuildingFrame::update_inputs() {
  // The old grid goes at once from the layout and is deleted when control returns to the loop.
  while (QLayoutItem* item = inputs_layout_->takeAt(0)) {
    if (QWidget* w = item->widget()) {
      w->hide();
      w->deleteLater();
    }
    if (QLayout* nested = item->layout()) {
      while (QLayoutItem* inner = nested->takeAt(0)) {
        if (QWidget* w = inner->widget()) {
          w->hide();
          w->deleteLater();
        }
        delete inner;
      }
      nested->deleteLater();
    }
    delete item;
  }
  entries_.clear();
  view_buttons_.clear();
  QWidget* holder = inputs_layout_->parentWidget();
  int r = 0;
  for (const RebuildingInput& input : spec_.inputs) {
    auto* label = new QLabel(text(input.key + "_label"), holder);
    label->setStyleSheet(style("label"));
    auto* edit = new QLineEdit(holder);
    edit->setStyleSheet(style("line_edit"));
    edit->setObjectName(input.key);
    label->setBuddy(edit);
    inputs_layout_->addWidget(label, r, 0);
    inputs_layout_->addWidget(edit, r, 1);
    entries_[input.key] = edit;
    ++r;
  }
  for (const RebuildingInput& input : spec_.inputs)
    if (!input.default_text.isEmpty()) entries_[input.key]->setText(input.default_text);
  auto add_button = [&](const QString& key) {
    auto* button = new QPushButton(text(key), holder);
    button->setStyleSheet(style("button"));
    button->setMinimumHeight(45);
    inputs_layout_->addWidget(button, r++, 0, 1, 2);
    return button;
  };
  calculate_button_ = add_button("calculate_button");
  connect(calculate_button_, &QPushButton::clicked, this, &RebuildingFrame::calculate_button_pushed);
  export_button_ = add_button("export_button");
  export_button_->setEnabled(false);
  connect(export_button_, &QPushButton::clicked, this, &RebuildingFrame::export_to_excel);
  for (const QString& key : spec_.view_buttons) {
    QPushButton* button = add_button(key);
    button->setEnabled(false);
    connect(button, &QPushButton::clicked, this, [this, key] { on_view_button(key); });
    view_buttons_[key] = button;
  }
}

void RebuildingFrame::update_table_headers() {
  results_table_->setHorizontalHeaderLabels(text_list("table_headers"));
  results_label_->setText(text("results_label"));
}

void RebuildingFrame::change_language(int index) {
  const InputTexts saved = input_texts();
  language_ = language_from_index(index == 0 ? 0 : 1);
  update_inputs();
  update_table_headers();
  setWindowTitle(text("window_title"));
  setLayoutDirection(language_ == Language::fa ? Qt::RightToLeft : Qt::LeftToRight);
  for (const auto& [key, value] : saved)
    if (QLineEdit* e = entry(key)) e->setText(value);
  if (calculate_pressed_) calculate_button_pushed();
}

void RebuildingFrame::calculate_button_pushed() {
  calculate_pressed_ = true;
  const InputTexts typed = input_texts();
  Outcome<std::vector<ResultRow>> rows = spec_.compute
                                             ? spec_.compute(typed, language_)
                                             : Outcome<std::vector<ResultRow>>(fail("no computation"));
  if (!rows.ok()) {
    show_failure(rows.message());
    return;
  }
  // The last guard before numbers reach the table, as in the standard frame.
  if (shows_non_finite(rows.value())) {
    show_failure(QString::fromUtf8(kMathRange));
    return;
  }
  show_rows(rows.value());
}

void RebuildingFrame::show_rows(const std::vector<ResultRow>& rows) {
  const QStringList names = text_list("param_names");
  results_table_->setRowCount(static_cast<int>(rows.size()));
  ResultsTableData kept;
  kept.headers = text_list("table_headers");
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const QStringList cells = row_cells(rows[static_cast<std::size_t>(r)], names, kColumns);
    for (int c = 0; c < kColumns; ++c) results_table_->setItem(r, c, cell(cells[c]));
    kept.data.push_back(cells);
  }
  results_table_data_ = std::move(kept);
  set_result_buttons_enabled(true);
}

void RebuildingFrame::show_failure(const QString& description) {
  show_error(fill_placeholder(text("error_calculation"), description));
  results_table_->setRowCount(1);
  for (int c = 0; c < kColumns; ++c) results_table_->setItem(0, c, cell(QString()));
  results_table_->setItem(0, 0, cell(text(frame_key::error_row)));
  results_table_->setItem(0, 3, cell(description));
  results_table_data_.reset();
  set_result_buttons_enabled(false);
}

void RebuildingFrame::show_error(const QString& body) {
  dialogs().message(this, MessageKind::critical, text(frame_key::error_title), body);
}

void RebuildingFrame::set_result_buttons_enabled(bool enabled) {
  export_button_->setEnabled(enabled);
  for (auto& [key, button] : view_buttons_) button->setEnabled(enabled);
}

void RebuildingFrame::export_to_excel() {
  if (!results_table_data_) return;
  const QString title = spec_.texts.contains(language_, "export_title") ? text("export_title")
                                                                         : text(frame_key::save_title);
  const QString path = dialogs().save_file_name(this, title, QString(), text(frame_key::save_filter));
  if (path.isEmpty()) return;
  // The sheet's headers are those of the language shown now, over the kept rows.
  const WorkbookSheet sheet =
      sheet_of_texts(text_list("table_headers"), results_table_data_->data, language_ == Language::fa);
  const Outcome<WorkbookWritten> written = write_workbook(path, {sheet});
  if (!written.ok()) show_error(fill_placeholder(text(frame_key::save_failed), written.message()));
}

void RebuildingFrame::on_view_button(const QString&) {}

}  // namespace corvalen
