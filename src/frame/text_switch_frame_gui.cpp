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

#include "frame/fitting_widgets_gui.h"
#include "frame/guide_picture_gui.h"
#include "frame/results_table_gui.h"

namespace corvalen {

namespace {

constexpr int kRowHeight = 40;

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

  // The input column: the guide picture across the top of the input grid, scrolling as one.
  QWidget* input_panel = make_panel(tab);
  auto* input_grid = new QGridLayout(input_panel);
  input_grid->setContentsMargins(20, 20, 20, 20);
  input_grid->setSpacing(12);
  if (!layout_.guide_picture.isEmpty()) {
    guide_image_ = new GuidePicture(input_panel);
    input_grid->addWidget(guide_image_, 0, 0, 1, 2, Qt::AlignCenter);
  }
  build_input_grid(input_grid, input_panel, guide_image_ ? 1 : 0);

  // The results column.
  const ResultsPanel results = make_results_panel(tab, text_list(QStringLiteral("table_headers")), layout_.table);
  QWidget* results_panel = results.panel;
  results_label_ = results.label;
  set_results_table(results.table);
  prefer_column_widths(results.table, layout_.table);

  const auto min_width = [this](int column, int fallback) {
    return column < static_cast<int>(layout_.panel_min_widths.size()) ? layout_.panel_min_widths[column] : fallback;
  };
  // Both columns scroll inside the window and give way on a small screen; the grid's label and
  // editor columns keep their widths while the input panel is wide enough for them.
  auto* input_scroll = new PanelScroll(input_panel, min_width(0, 450), kNarrowestInputPanel, PanelWidth::given, tab);
  fit_grid_columns(input_grid, input_scroll->viewport(), {layout_.label_min_width, layout_.editor_min_width});
  tab_grid->addWidget(input_scroll, 0, 0);
  tab_grid->addWidget(new PanelScroll(results_panel, min_width(1, 800), kNarrowestResultsPanel, PanelWidth::content, tab),
                      0, 1);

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

void TextSwitchFrame::build_input_grid(QGridLayout* grid, QWidget* panel, int first_row) {
  int row = first_row;
  for (const InputSpec& input : road().inputs()) {
    auto* label = new FieldLabel(panel);
    label->setObjectName(input.key + QStringLiteral("_label"));
    grid->addWidget(label, row, 0, Qt::AlignLeft);
    if (input.is_field()) {
      auto* edit = new QLineEdit(panel);
      edit->setObjectName(input.key);
      edit->setText(input.default_text);
      add_entry(input.key, label, edit);
      grid->addWidget(edit, row, 1, Qt::AlignRight);
    } else {
      auto* combo = new OptionList(panel);
      combo->setObjectName(input.key + QStringLiteral("_combo"));
      add_option(input.key, label, combo);
      grid->addWidget(combo, row, 1, Qt::AlignRight);
    }
    ++row;
  }
  // A button keeps to the editors' side and spans both columns: in a narrow panel a long text
  // reaches over the label column rather than widening the editors'.
  const auto place = [&](QPushButton* button) { grid->addWidget(button, row++, 0, 1, 2, Qt::AlignRight); };
  auto* calculate = new QPushButton(panel);
  calculate->setObjectName(QStringLiteral("calculate_button"));
  calculate->setEnabled(false);
  place(calculate);
  auto* export_button = new QPushButton(panel);
  export_button->setObjectName(QStringLiteral("export_button"));
  export_button->setEnabled(false);
  place(export_button);
  set_buttons(calculate, export_button);
  for (const ViewSpec& view : road().views()) {
    auto* button = new QPushButton(panel);
    button->setObjectName(view.key);
    add_view_button(view.key, button);
    place(button);
  }
  const int rows = std::max(row, first_row + layout_.input_rows);
  for (int r = first_row; r < rows; ++r) grid->setRowMinimumHeight(r, kRowHeight);
  grid->setRowStretch(rows, 1);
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
  // A calculator that keeps good results from fields that do not compute words them again instead.
  if (road().rules().language_switch == LanguageSwitch::recalculate_valid) {
    finish_language_switch();
    return;
  }
  if (road().has_kept()) recalculate();
  update_calculate_button();
}

}  // namespace corvalen
