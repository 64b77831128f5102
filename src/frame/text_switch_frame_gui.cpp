#include "frame/text_switch_frame_gui.h"

#include <algorithm>

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "frame/guide_picture_gui.h"

namespace corvalen {

namespace {

constexpr int kRowHeight = 40;

// A panel that scrolls inside the window when the screen is smaller than it.
QScrollArea* scrolling(QWidget* panel, QWidget* parent) {
  auto* area = new QScrollArea(parent);
  area->setObjectName(QStringLiteral("frameScroll"));
  area->setWidgetResizable(true);
  area->setFrameShape(QFrame::NoFrame);
  area->setWidget(panel);
  return area;
}

}  // namespace

TextSwitchFrame::TextSwitchFrame(CalculationRoad road, TextSwitchLayout layout, QWidget* parent)
    : CalculatorFrame(std::move(road), parent), layout_(std::move(layout)) {
  build();
  apply_visibility();
  update_calculate_button();
}

TextSwitchFrame::~TextSwitchFrame() = default;

void TextSwitchFrame::build() {
  const StandardWindow window = build_standard_window(QRect(10, 50, 1450, 750));
  language_label_ = window.head.language_label;
  tab_widget_ = window.head.tab_widget;
  QWidget* tab = window.head.tab;
  QGridLayout* tab_grid = window.tab_grid;

  // The input column: the guide picture above the input grid, scrolling as one.
  QWidget* input_panel = make_panel(tab);
  auto* input_column = new QVBoxLayout(input_panel);
  input_column->setContentsMargins(12, 12, 12, 12);
  input_column->setSpacing(12);
  if (!layout_.guide_picture.isEmpty()) {
    guide_image_ = new QLabel(input_panel);
    guide_image_->setObjectName(QStringLiteral("guide_image"));
    guide_image_->setAlignment(Qt::AlignCenter);
    guide_image_->setWordWrap(true);
    guide_image_->setMinimumWidth(kGuidePictureWidth);
    input_column->addWidget(guide_image_, 0, Qt::AlignCenter);
  }
  auto* input_grid = new QGridLayout();
  input_grid->setSpacing(12);
  input_grid->setColumnMinimumWidth(0, layout_.label_min_width);
  input_grid->setColumnMinimumWidth(1, layout_.editor_min_width);
  input_grid->setColumnStretch(0, 1);
  build_input_grid(input_grid, input_panel);
  input_column->addLayout(input_grid);
  input_column->addStretch();

  // The results column.
  QWidget* results_panel = make_panel(tab);
  auto* results_layout = new QVBoxLayout(results_panel);
  results_layout->setContentsMargins(12, 12, 12, 12);
  results_layout->setSpacing(12);
  results_label_ = new QLabel(results_panel);
  results_label_->setObjectName(QStringLiteral("results_label"));
  QTableWidget* table = make_results_table(results_panel, text_list(QStringLiteral("table_headers")), layout_.table);
  set_results_table(table);
  results_layout->addWidget(results_label_);
  results_layout->addWidget(table, 1);

  const auto min_width = [this](int column, int fallback) {
    return column < static_cast<int>(layout_.panel_min_widths.size()) ? layout_.panel_min_widths[column] : fallback;
  };
  tab_grid->addWidget(scrolling(input_panel, tab), 0, 0);
  tab_grid->addWidget(scrolling(results_panel, tab), 0, 1);
  tab_grid->setColumnMinimumWidth(0, min_width(0, 450));
  // The results column holds its table whole, margins included.
  const QMargins margins = results_layout->contentsMargins();
  tab_grid->setColumnMinimumWidth(1, std::max(min_width(1, 800), layout_.table.width + margins.left() + margins.right()));
  // The results keep their table's width; the inputs take what the window has beyond it.
  tab_grid->setColumnStretch(0, 1);

  // Texts of the start language, without the gate (the constructor runs it last).
  refill_options();
  relabel();
  fill_language_list();
  reload_guide_picture();
  attach_language_list();
}

void TextSwitchFrame::reload_guide_picture() {
  if (guide_image_)
    show_guide_picture(guide_image_, QString::fromUtf8(road().entry().folder_path), layout_.guide_picture,
                       text(QStringLiteral("image_not_found")));
}

void TextSwitchFrame::build_input_grid(QGridLayout* grid, QWidget* panel) {
  int row = 0;
  for (const InputSpec& input : road().inputs()) {
    auto* label = new QLabel(panel);
    label->setObjectName(input.key + QStringLiteral("_label"));
    // A long label wraps within its column rather than pushing the entries out of a small window.
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(label, row, 0);
    if (input.is_field()) {
      auto* edit = new QLineEdit(panel);
      edit->setObjectName(input.key);
      edit->setText(input.default_text);
      edit->setMinimumWidth(layout_.editor_min_width);
      add_entry(input.key, label, edit);
      grid->addWidget(edit, row, 1);
    } else {
      auto* combo = new QComboBox(panel);
      combo->setObjectName(input.key + QStringLiteral("_combo"));
      combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
      add_option(input.key, label, combo);
      grid->addWidget(combo, row, 1, Qt::AlignRight);
    }
    ++row;
  }
  auto* calculate = new QPushButton(panel);
  calculate->setObjectName(QStringLiteral("calculate_button"));
  calculate->setEnabled(false);
  grid->addWidget(calculate, row++, 1, Qt::AlignRight);
  auto* export_button = new QPushButton(panel);
  export_button->setObjectName(QStringLiteral("export_button"));
  export_button->setEnabled(false);
  grid->addWidget(export_button, row++, 1, Qt::AlignRight);
  set_buttons(calculate, export_button);
  for (const ViewSpec& view : road().views()) {
    auto* button = new QPushButton(panel);
    button->setObjectName(view.key);
    add_view_button(view.key, button);
    grid->addWidget(button, row++, 1, Qt::AlignRight);
  }
  const int rows = std::max(row, layout_.input_rows);
  for (int r = 0; r < rows; ++r) grid->setRowMinimumHeight(r, kRowHeight);
}

void TextSwitchFrame::relabel() {
  relabel_tabbed({language_label_, tab_widget_, nullptr}, results_label_);
}

void TextSwitchFrame::fill_language_list() {
  // The current language's list names it first, so the first item is the one to select.
  QComboBox* combo = language_combo();
  combo->clear();
  combo->addItems(text_list(QStringLiteral("language_combo")));
  combo->setCurrentIndex(0);
}

void TextSwitchFrame::attach_language_list() {
  language_connection_ = connect(language_combo(), qOverload<int>(&QComboBox::currentIndexChanged), this,
                                 &TextSwitchFrame::change_language);
}

void TextSwitchFrame::change_language(int index) {
  const QString chosen = language_combo()->itemText(index);
  Language wanted;
  if (chosen == QStringLiteral("English"))
    wanted = Language::en;
  else if (chosen == QStringLiteral("فارسی"))
    wanted = Language::fa;
  else
    return;
  if (wanted == language()) return;
  set_language(wanted);
  // Refilling the selector must not start a second switch.
  disconnect(language_connection_);
  update_ui_texts();
  attach_language_list();
}

void TextSwitchFrame::update_ui_texts() {
  refill_options();
  relabel();
  fill_language_list();
  reload_guide_picture();
  apply_visibility();
  if (road().has_kept()) recalculate();
  update_calculate_button();
}

}  // namespace corvalen
