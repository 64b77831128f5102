#include "frame/standard_frame_gui.h"

#include <algorithm>

#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "base/data_folder.h"
#include "frame/frame_texts.h"
#include "base/math_guard.h"
#include "base/result_rows.h"
#include "frame/standard_frame_style.h"

namespace corvalen {

namespace {

constexpr int kRowHeight = 40;
constexpr int kPictureWidth = 350;
constexpr int kPictureHeight = 250;

QWidget* make_panel(QWidget* parent) {
  auto* panel = new QWidget(parent);
  panel->setObjectName(QStringLiteral("framePanel"));
  panel->setAttribute(Qt::WA_StyledBackground, true);
  return panel;
}

QTableWidgetItem* text_item(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  return item;
}

}  // namespace

StandardFrame::StandardFrame(FrameSpec spec, QWidget* parent)
    : QMainWindow(parent), spec_(std::move(spec)) {
  build();
  update_calculate_button();
}

StandardFrame::~StandardFrame() = default;

QString StandardFrame::text(const QString& key) const { return text(language_, key); }

QString StandardFrame::text(Language language, const QString& key) const {
  if (spec_.texts.contains(language, key)) return spec_.texts.text(language, key);
  return frame_texts().text(language, key);
}

QStringList StandardFrame::text_list(const QString& key) const { return text_list(language_, key); }

QStringList StandardFrame::text_list(Language language, const QString& key) const {
  if (spec_.texts.contains(language, key)) return spec_.texts.list(language, key);
  return frame_texts().list(language, key);
}

QLineEdit* StandardFrame::entry(const QString& key) const {
  auto it = entries_.find(key);
  return it == entries_.end() ? nullptr : it->second;
}

QLabel* StandardFrame::label(const QString& key) const {
  auto it = labels_.find(key);
  return it == labels_.end() ? nullptr : it->second;
}

QPushButton* StandardFrame::button(const QString& key) const {
  auto it = buttons_.find(key);
  return it == buttons_.end() ? nullptr : it->second;
}

QComboBox* StandardFrame::option(const QString& key) const {
  auto it = options_.find(key);
  return it == options_.end() ? nullptr : it->second;
}

void StandardFrame::build() {
  const bool two_panel = spec_.layout == FrameLayout::scrolling_two_panel;
  const LayoutSpec& look = spec_.layout_options;
  setWindowTitle(text(QStringLiteral("window_title")));
  setGeometry(10, 50, look.window_width > 0 ? look.window_width : (two_panel ? 1600 : 1450),
              look.window_height > 0 ? look.window_height : (two_panel ? 800 : 750));
  setFont(QFont(QStringLiteral("Arial"), 13));
  setStyleSheet(standard_frame_style());

  auto* central = new QWidget(this);
  setCentralWidget(central);
  auto* main_layout = new QVBoxLayout(central);
  main_layout->setObjectName(QStringLiteral("main_layout"));
  main_layout->setContentsMargins(15, 15, 15, 15);
  main_layout->setSpacing(10);

  // The language panel.
  auto* language_panel = new QGridLayout();
  language_panel->setObjectName(QStringLiteral("language_panel"));
  language_panel->setContentsMargins(0, 0, 0, 0);
  language_panel->setSpacing(10);
  language_label_ = new QLabel(central);
  language_label_->setObjectName(QStringLiteral("language_label"));
  language_combo_ = new QComboBox(central);
  language_combo_->setObjectName(QStringLiteral("language_combo"));
  language_combo_->addItems(text_list(Language::fa, QStringLiteral("language_combo")));
  language_label_->setBuddy(language_combo_);
  language_panel->addWidget(language_label_, 0, 0, Qt::AlignLeft);
  language_panel->addWidget(language_combo_, 0, 1, Qt::AlignRight);
  main_layout->addLayout(language_panel);

  tab_widget_ = new QTabWidget(central);
  tab_widget_->setObjectName(QStringLiteral("tab_widget"));
  tab_widget_->setFont(QFont(QStringLiteral("Arial"), 15));
  main_layout->addWidget(tab_widget_);

  auto* tab = new QWidget();
  auto* tab_grid = new QGridLayout(tab);
  tab_grid->setContentsMargins(15, 15, 15, 15);
  tab_grid->setSpacing(12);
  tab_widget_->addTab(tab, QString());

  // The input panel.
  input_panel_ = make_panel(tab);
  input_panel_->setObjectName(QStringLiteral("framePanel"));
  input_grid_ = new QGridLayout(input_panel_);
  input_grid_->setContentsMargins(20, 20, 20, 20);
  input_grid_->setSpacing(look.input_spacing >= 0 ? look.input_spacing : (two_panel ? 5 : 12));
  input_grid_->setColumnMinimumWidth(0, look.label_min_width >= 0 ? look.label_min_width : (two_panel ? 300 : 200));
  input_grid_->setColumnMinimumWidth(1, look.editor_min_width >= 0 ? look.editor_min_width : (two_panel ? 250 : 150));
  for (int c = 0; c < static_cast<int>(look.extra_column_min_widths.size()); ++c)
    input_grid_->setColumnMinimumWidth(2 + c, look.extra_column_min_widths[c]);
  build_input_grid();

  // The results panel.
  auto* results_panel = make_panel(tab);
  results_layout_ = new QVBoxLayout(results_panel);
  results_layout_->setContentsMargins(20, 20, 20, 20);
  results_layout_->setSpacing(12);
  results_label_ = new QLabel(results_panel);
  results_label_->setObjectName(QStringLiteral("results_label"));
  results_table_ = new QTableWidget(results_panel);
  results_table_->setObjectName(QStringLiteral("results_table"));
  const QStringList header_texts = headers();
  results_table_->setColumnCount(header_texts.size());
  results_table_->setRowCount(spec_.table.initial_rows);
  results_table_->setHorizontalHeaderLabels(header_texts);
  for (int c = 0; c < static_cast<int>(spec_.table.column_widths.size()) && c < header_texts.size(); ++c)
    results_table_->setColumnWidth(c, spec_.table.column_widths[c]);
  results_table_->setFixedWidth(spec_.table.width);
  results_table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  results_layout_->addWidget(results_label_);
  // The table takes the panel's height so every result row can be seen without scrolling.
  results_layout_->addWidget(results_table_, 1);
  results_layout_->addStretch();

  auto scrolling = [tab](QWidget* panel) -> QWidget* {
    auto* area = new QScrollArea(tab);
    area->setObjectName(QStringLiteral("frameScroll"));
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidget(panel);
    return area;
  };
  auto min_width = [&look](int column, int fallback) {
    return column < static_cast<int>(look.panel_min_widths.size()) ? look.panel_min_widths[column] : fallback;
  };
  if (two_panel) {
    tab_grid->addWidget(scrolling(input_panel_), 0, 0);
    tab_grid->addWidget(scrolling(results_panel), 0, 1);
    tab_grid->setColumnMinimumWidth(0, min_width(0, 900));
    tab_grid->setColumnMinimumWidth(1, min_width(1, 450));
  } else {
    auto* picture_panel = make_panel(tab);
    picture_layout_ = new QVBoxLayout(picture_panel);
    picture_layout_->setContentsMargins(20, 20, 20, 20);
    if (!spec_.guide_picture.isEmpty()) {
      guide_image_ = new QLabel(picture_panel);
      guide_image_->setObjectName(QStringLiteral("guide_image"));
      guide_image_->setAlignment(Qt::AlignCenter);
      guide_image_->setWordWrap(true);
      guide_image_->setMinimumWidth(kPictureWidth);
      picture_layout_->addWidget(guide_image_, 0, Qt::AlignCenter);
    }
    picture_layout_->addStretch();
    const bool scroll = look.scrolling_panels;
    tab_grid->addWidget(scroll ? scrolling(input_panel_) : input_panel_, 0, 0);
    tab_grid->addWidget(picture_panel, 0, 1);
    tab_grid->addWidget(scroll ? scrolling(results_panel) : results_panel, 0, 2);
    tab_grid->setColumnMinimumWidth(0, min_width(0, 450));
    tab_grid->setColumnMinimumWidth(1, min_width(1, 350));
    tab_grid->setColumnMinimumWidth(2, min_width(2, 450));
  }

  connect(language_combo_, qOverload<int>(&QComboBox::currentIndexChanged), this,
          &StandardFrame::change_language);
  for (auto& [key, edit] : entries_)
    connect(edit, &QLineEdit::textChanged, this, &StandardFrame::update_calculate_button);
  for (auto& [key, combo] : options_) {
    const QString option_key = key;
    connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this, [this, option_key](int index) {
      if (refilling_) return;
      on_option_changed(option_key, index);
      update_calculate_button();
    });
  }
  connect(calculate_button_, &QPushButton::clicked, this, &StandardFrame::calculate_button_pushed);
  if (export_button_)
    connect(export_button_, &QPushButton::clicked, this, &StandardFrame::export_to_excel);

  // Texts of the start language, without the gate (the constructor runs it last).
  refilling_ = true;
  for (auto& [key, combo] : options_) fill_option(combo, key);
  refilling_ = false;
  setWindowTitle(text(QStringLiteral("window_title")));
  tab_widget_->setTabText(0, text(QStringLiteral("tab_inputs")));
  relabel_inputs();
  calculate_button_->setText(text(QStringLiteral("calculate_button")));
  for (auto& [key, b] : buttons_) b->setText(text(key));
  if (export_button_) export_button_->setText(text(QStringLiteral("export_button")));
  results_label_->setText(text(QStringLiteral("results_label")));
  language_label_->setText(text(QStringLiteral("language_label")));
  reload_guide_picture();
}

void StandardFrame::relabel_inputs() {
  for (const InputSpec& input : spec_.inputs)
    if (QLabel* l = label(input.key)) l->setText(text(input.label_text_key()));
}

void StandardFrame::build_input_grid() {
  int next_row = 0;
  int last_row = -1;
  for (const InputSpec& input : spec_.inputs) {
    const int row = input.row >= 0 ? input.row : next_row;
    auto* label = new QLabel(input_panel_);
    label->setObjectName(input.key + QStringLiteral("_label"));
    labels_[input.key] = label;
    shown_[input.key] = true;
    input_grid_->addWidget(label, row, 0, Qt::AlignLeft);
    if (input.kind == InputSpec::Kind::field) {
      auto* edit = new QLineEdit(input_panel_);
      edit->setObjectName(input.key);
      edit->setText(input.default_text);
      entries_[input.key] = edit;
      label->setBuddy(edit);
      input_grid_->addWidget(edit, row, 1, 1, spec_.layout_options.editor_column_span, Qt::AlignRight);
    } else {
      auto* combo = new QComboBox(input_panel_);
      combo->setObjectName(input.key + QStringLiteral("_combo"));
      options_[input.key] = combo;
      label->setBuddy(combo);
      input_grid_->addWidget(combo, row, 1, 1, spec_.layout_options.editor_column_span, Qt::AlignRight);
    }
    next_row = row + 1;
    last_row = std::max(last_row, row);
  }
  const LayoutSpec& look = spec_.layout_options;
  const int column = look.button_column == 0 ? 0 : 1;
  const Qt::Alignment alignment = column == 0 ? Qt::AlignLeft : Qt::AlignRight;
  int row = look.first_button_row >= 0 ? look.first_button_row : last_row + 1;
  calculate_button_ = new QPushButton(input_panel_);
  calculate_button_->setObjectName(QStringLiteral("calculate_button"));
  calculate_button_->setEnabled(false);
  input_grid_->addWidget(calculate_button_, row++, column, alignment);
  for (const ButtonSpec& b : spec_.buttons) {
    auto* button = new QPushButton(input_panel_);
    button->setObjectName(b.key);
    button->setEnabled(b.enabled_at_start);
    buttons_[b.key] = button;
    input_grid_->addWidget(button, row++, column, alignment);
  }
  if (spec_.has_export) {
    export_button_ = new QPushButton(input_panel_);
    export_button_->setObjectName(QStringLiteral("export_button"));
    export_button_->setEnabled(false);
    input_grid_->addWidget(export_button_, row++, column, alignment);
  }
  int rows = row;
  rows = std::max(rows, spec_.min_input_rows);
  for (int r = 0; r < rows; ++r) input_grid_->setRowMinimumHeight(r, kRowHeight);
  input_grid_->setRowStretch(rows, 1);
}

QStringList StandardFrame::headers() const { return text_list(QStringLiteral("table_headers")); }

void StandardFrame::fill_option(QComboBox* combo, const QString& key) {
  const int chosen = combo->currentIndex();
  combo->clear();
  combo->addItems(text_list(key + QStringLiteral("_combo")));
  // A language switch never changes the user's choice.
  combo->setCurrentIndex(chosen >= 0 && chosen < combo->count() ? chosen : 0);
}

void StandardFrame::set_input_visible(const QString& key, bool shown) {
  shown_[key] = shown;
  if (QLabel* l = label(key)) l->setVisible(shown);
  if (QLineEdit* e = entry(key)) e->setVisible(shown);
  if (QComboBox* c = option(key)) c->setVisible(shown);
}

bool StandardFrame::input_visible(const QString& key) const {
  auto it = shown_.find(key);
  return it != shown_.end() && it->second;
}

FrameInputs StandardFrame::read_inputs() const {
  FrameInputs inputs;
  inputs.language = language_;
  for (const auto& [key, edit] : entries_)
    if (input_read(key)) inputs.set_field(key, edit->text());
  for (const auto& [key, combo] : options_)
    inputs.set_option(key, combo->currentIndex(), combo->currentText());
  return inputs;
}

void StandardFrame::change_language(int index) {
  language_ = language_from_index(index);
  update_ui_texts();
}

void StandardFrame::update_ui_texts() {
  setWindowTitle(text(QStringLiteral("window_title")));
  tab_widget_->setTabText(0, text(QStringLiteral("tab_inputs")));
  relabel_inputs();
  refilling_ = true;
  for (auto& [key, combo] : options_) fill_option(combo, key);
  refilling_ = false;
  calculate_button_->setText(text(QStringLiteral("calculate_button")));
  for (auto& [key, b] : buttons_) b->setText(text(key));
  if (export_button_) export_button_->setText(text(QStringLiteral("export_button")));
  results_label_->setText(text(QStringLiteral("results_label")));
  results_table_->setHorizontalHeaderLabels(headers());
  language_label_->setText(text(QStringLiteral("language_label")));
  relabel_own_widgets();
  reload_guide_picture();
  if (results_table_data_) {
    const QStringList names = text_list(QStringLiteral("param_names"));
    for (int r = 0; r < static_cast<int>(shown_params_.size()) && r < results_table_->rowCount(); ++r) {
      const int p = shown_params_[r];
      if (p >= 0 && p < names.size()) results_table_->setItem(r, 0, text_item(names[p]));
    }
  }
  on_language_changed();
  update_calculate_button();
}

void StandardFrame::update_calculate_button() {
  bool all_numbers = true;
  bool all_positive = true;
  for (const InputSpec& input : spec_.inputs) {
    if (input.kind != InputSpec::Kind::field || !input_read(input.key)) continue;
    const InputNumber n = parse_input_number(entry(input.key)->text());
    if (n.kind == InputNumber::Kind::invalid) all_numbers = false;
    if (input.required && !n.is_positive()) all_positive = false;
  }
  const bool can_calculate = all_numbers && all_positive && extra_gate(read_inputs());
  calculate_button_->setEnabled(can_calculate);
  if (export_button_) export_button_->setEnabled(all_numbers && results_table_data_.has_value());
  on_gate_updated(all_numbers);
}

bool StandardFrame::input_read(const QString& key) const { return input_visible(key); }
void StandardFrame::on_gate_updated(bool) {}

void StandardFrame::calculate_button_pushed() {
  Outcome<ResultSteps> outcome = compute(read_inputs());
  if (!outcome.ok()) {
    show_failure(outcome.failure());
    return;
  }
  const ResultSteps& steps = outcome.value();
  // The last guard before numbers reach the table: an overflow a computation missed.
  if (!spec_.allow_non_finite_texts && shows_non_finite(steps.rows)) {
    show_failure(Failure{QString::fromUtf8(kMathRange)});
    return;
  }
  show_notices(steps);
  if (steps.stopped) {
    clear_results();
    return;
  }
  show_rows(steps.rows);
}

void StandardFrame::show_rows(const std::vector<ResultRow>& rows) {
  const QStringList names = text_list(QStringLiteral("param_names"));
  const int columns = results_table_->columnCount();
  results_table_->setRowCount(static_cast<int>(rows.size()));
  shown_params_.clear();
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const QStringList cells = row_cells(rows[r], names, columns);
    for (int c = 0; c < columns; ++c) results_table_->setItem(r, c, text_item(cells[c]));
    shown_params_.push_back(rows[r].param);
  }
  ResultsTableData data;
  data.headers = headers();
  for (int r = 0; r < results_table_->rowCount(); ++r) {
    QStringList row;
    for (int c = 0; c < columns; ++c) {
      const QTableWidgetItem* item = results_table_->item(r, c);
      row << (item ? item->text() : QString());
    }
    data.data.push_back(row);
  }
  results_table_data_ = std::move(data);
  results_language_ = language_;
  if (export_button_) export_button_->setEnabled(true);
  update_calculate_button();
}

void StandardFrame::clear_results() {
  results_table_->setRowCount(0);
  shown_params_.clear();
  drop_kept_results();
}

void StandardFrame::drop_kept_results() {
  results_table_data_.reset();
  if (export_button_) export_button_->setEnabled(false);
}

void StandardFrame::show_error_row(const QString& description) {
  clear_results();
  const int columns = results_table_->columnCount();
  results_table_->setRowCount(1);
  for (int c = 0; c < columns; ++c) results_table_->setItem(0, c, text_item(QString()));
  results_table_->setItem(0, 0, text_item(text(frame_key::error_row)));
  if (columns > 3) results_table_->setItem(0, 3, text_item(description));
}

void StandardFrame::message(MessageKind kind, const QString& title_key, const QString& body) {
  dialogs().message(this, kind, text(title_key), body);
}

void StandardFrame::show_notices(const ResultSteps& steps) {
  for (const QString& warning : steps.warnings)
    message(MessageKind::warning, frame_key::warning_title, warning);
  for (const QString& information : steps.informations)
    message(MessageKind::information, frame_key::information_title, information);
}

void StandardFrame::show_failure(const Failure& failure) {
  const bool refusal = std::any_of(spec_.refusal_keys.begin(), spec_.refusal_keys.end(),
                                   [&](const QString& key) { return failure.message == text(key); });
  message(MessageKind::critical, frame_key::error_title,
          refusal ? failure.message : fill_placeholder(text(QStringLiteral("error_calculation")), failure.message));
  switch (spec_.failure_display) {
    case FailureDisplay::error_row: show_error_row(failure.message); break;
    case FailureDisplay::empty_table: clear_results(); break;
  }
  update_calculate_button();
}

Outcome<ResultSteps> StandardFrame::compute(const FrameInputs& inputs) {
  if (!spec_.compute) return fail(QStringLiteral("no computation"));
  return spec_.compute(inputs);
}

bool StandardFrame::extra_gate(const FrameInputs&) const { return true; }
void StandardFrame::on_option_changed(const QString&, int) {}
void StandardFrame::relabel_own_widgets() {}
void StandardFrame::on_language_changed() {}

std::vector<WorkbookSheet> StandardFrame::export_sheets() const {
  if (!results_table_data_) return {};
  const Language header_language =
      spec_.export_headers == ExportHeaders::kept ? results_language_ : language_;
  const QStringList sheet_headers = spec_.export_headers == ExportHeaders::kept
                                        ? results_table_data_->headers
                                        : text_list(header_language, QStringLiteral("table_headers"));
  // A Persian export reads from the right, like the rows it holds.
  return {sheet_of_texts(sheet_headers, results_table_data_->data, results_language_ == Language::fa)};
}

void StandardFrame::export_to_excel() {
  if (!results_table_data_) return;
  const QString path = dialogs().save_file_name(this, text(frame_key::save_title), QString(),
                                                text(frame_key::save_filter));
  if (path.isEmpty()) return;
  const Outcome<WorkbookWritten> written = write_workbook(path, export_sheets());
  if (!written.ok())
    message(MessageKind::critical, frame_key::error_title,
            fill_placeholder(text(frame_key::save_failed), written.message()));
}

void StandardFrame::reload_guide_picture() {
  if (!guide_image_) return;
  const QPixmap picture(resource_path(spec_.folder_path, QStringLiteral("Guide-Pic/") + spec_.guide_picture));
  if (picture.isNull()) {
    guide_image_->setPixmap(QPixmap());
    guide_image_->setText(text(QStringLiteral("image_not_found")));
    return;
  }
  guide_image_->setPixmap(
      picture.scaled(kPictureWidth, kPictureHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

}  // namespace corvalen
