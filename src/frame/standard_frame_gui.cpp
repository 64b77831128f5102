/*
 * Builds a calculator window from the road's inputs and views and the numbers in a StandardLayout:
 * inputs on the left, results on the right and, unless the layout has two panels, a picture
 * between them. The panel and table helpers create the pieces; build arranges and registers them
 * and fills in the start language's texts. The constructor runs build first, since the later steps
 * work on the widgets it makes. A language change goes from the combo box through change_language
 * to update_ui_texts, which refreshes the same widgets without building them again.
 */
#include "frame/standard_frame_gui.h"

#include <algorithm>

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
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
#include "frame/screen_fit_gui.h"

namespace corvalen {

namespace {

constexpr int kRowHeight = 40;
// The narrowest the picture becomes on the smallest screen: it gives way first.
constexpr int kNarrowestPicture = 150;

}  // namespace

QWidget* make_panel(QWidget* parent) {
  auto* panel = new QWidget(parent);
  panel->setObjectName(QStringLiteral("framePanel"));
  panel->setAttribute(Qt::WA_StyledBackground, true);
  return panel;
}

ResultsTable* make_results_table(QWidget* parent, const QStringList& headers, const TableSpec& spec) {
  auto* table = new ResultsTable(parent);
  table->setObjectName(QStringLiteral("results_table"));
  table->setColumnCount(headers.size());
  table->setRowCount(spec.initial_rows);
  // Bounded by both counts: widths beyond the last header are ignored, and columns without a width
  // keep the header's default size.
  for (int c = 0; c < static_cast<int>(spec.column_widths.size()) && c < headers.size(); ++c)
    table->setColumnWidth(c, spec.column_widths[c]);
  // The table's width and its columns' are preferred: on a smaller screen they shrink together.
  table->set_preferred_width(spec.width);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  return table;
}

ResultsPanel make_results_panel(QWidget* parent, const QStringList& headers, const TableSpec& spec) {
  QWidget* panel = make_panel(parent);
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(20, 20, 20, 20);
  layout->setSpacing(12);
  auto* label = new QLabel(panel);
  label->setObjectName(QStringLiteral("results_label"));
  ResultsTable* table = make_results_table(panel, headers, spec);
  layout->addWidget(label);
  // The table takes the panel's height so every result row can be seen without scrolling.
  layout->addWidget(table, 1);
  return {panel, label, table};
}

// Hands the widths to the table's fitter, which from then on sizes the columns itself. The list is
// cut to the table's column count, so five widths on a four-column table pass on the first four.
void prefer_column_widths(QTableWidget* table, const TableSpec& spec) {
  const int columns = std::min<int>(static_cast<int>(spec.column_widths.size()), table->columnCount());
  set_preferred_column_widths(table, std::vector<int>(spec.column_widths.begin(), spec.column_widths.begin() + columns));
}

LayoutSpec wide_scrolling_layout() {
  LayoutSpec layout;
  layout.window_width = 1600;
  layout.window_height = 800;
  layout.panel_min_widths = {550, 350, 450};
  layout.scrolling_panels = true;
  layout.label_min_width = 300;
  layout.editor_min_width = 250;
  return layout;
}

StandardFrame::StandardFrame(CalculationRoad road, StandardLayout layout, QWidget* parent)
    : CalculatorFrame(std::move(road), parent), layout_(std::move(layout)) {
  build();
  apply_visibility();
  update_calculate_button();
}

StandardFrame::~StandardFrame() = default;

void StandardFrame::build() {
  const bool two_panel = layout_.layout == FrameLayout::scrolling_two_panel;
  const LayoutSpec& look = layout_.look;
  // A width or height of 0 or less selects the default: 1600 x 800 with two panels, 1450 x 750
  // with three.
  const StandardWindow window =
      build_standard_window(QRect(10, 50, look.window_width > 0 ? look.window_width : (two_panel ? 1600 : 1450),
                                  look.window_height > 0 ? look.window_height : (two_panel ? 800 : 750)));
  language_label_ = window.head.language_label;
  tab_widget_ = window.head.tab_widget;
  QWidget* tab = window.head.tab;
  QGridLayout* tab_grid = window.tab_grid;

  // The input panel.
  QWidget* input_panel = make_panel(tab);
  auto* input_grid = new QGridLayout(input_panel);
  input_grid->setContentsMargins(20, 20, 20, 20);
  // Here a negative value selects the default, so 0 remains usable as a real spacing or minimum
  // width.
  input_grid->setSpacing(look.input_spacing >= 0 ? look.input_spacing : (two_panel ? 5 : 12));
  std::vector<int> input_columns{look.label_min_width >= 0 ? look.label_min_width : (two_panel ? 300 : 200),
                                 look.editor_min_width >= 0 ? look.editor_min_width : (two_panel ? 250 : 150)};
  input_columns.insert(input_columns.end(), look.extra_column_min_widths.begin(), look.extra_column_min_widths.end());
  build_input_grid(input_grid, input_panel);

  // The results panel.
  const ResultsPanel results = make_results_panel(tab, text_list(QStringLiteral("table_headers")), layout_.table);
  QWidget* results_panel = results.panel;
  results_label_ = results.label;
  set_results_table(results.table);
  prefer_column_widths(results.table, layout_.table);
  // The cast relies on make_results_panel giving its panel a QVBoxLayout. This stretch has factor
  // 0 and the table factor 1, so spare height still goes to the table.
  static_cast<QVBoxLayout*>(results_panel->layout())->addStretch();

  // A layout may list fewer widths than there are panels; those left out take the fallback.
  auto min_width = [&look](int column, int fallback) {
    return column < static_cast<int>(look.panel_min_widths.size()) ? look.panel_min_widths[column] : fallback;
  };
  // The inputs always scroll inside their panel, which gives way on a small screen; the grid's
  // label and editor columns keep their widths while the panel is wide enough for them.
  auto* input_scroll = new PanelScroll(input_panel, min_width(0, two_panel ? 900 : 450), kNarrowestInputPanel,
                                      PanelWidth::given, tab);
  fit_grid_columns(input_grid, input_scroll->viewport(), input_columns);
  // The second entry of panel_min_widths belongs to the results panel here, but to the picture
  // panel in the branch below, where the results take the third.
  if (two_panel) {
    tab_grid->addWidget(input_scroll, 0, 0);
    tab_grid->addWidget(new PanelScroll(results_panel, min_width(1, 450), kNarrowestResultsPanel, PanelWidth::content, tab), 0, 1);
  } else {
    QWidget* picture_panel = make_panel(tab);
    auto* picture_layout = new QVBoxLayout(picture_panel);
    picture_layout->setContentsMargins(20, 20, 20, 20);
    // Without a picture the panel is still added, so the results stay in column 2, and
    // reload_guide_picture has nothing to do.
    if (!layout_.guide_picture.isEmpty()) {
      guide_image_ = new GuidePicture(picture_panel);
      picture_layout->addWidget(guide_image_, 0, Qt::AlignCenter);
    }
    picture_layout->addStretch();
    // Decides only about the results panel; inputs and picture sit in a PanelScroll either way.
    // When it is false the results panel goes straight into the grid and its listed minimum width
    // is not used.
    const bool scroll = look.scrolling_panels;
    tab_grid->addWidget(input_scroll, 0, 0);
    tab_grid->addWidget(new PanelScroll(picture_panel, min_width(1, kGuidePictureWidth), kNarrowestPicture,
                                          PanelWidth::content, tab), 0, 1);
    tab_grid->addWidget(scroll ? new PanelScroll(results_panel, min_width(2, 450), kNarrowestResultsPanel, PanelWidth::content, tab)
                               : results_panel,
                        0, 2);
  }

  // Connected only after the labels, lists and picture exist, because change_language refreshes
  // all of them.
  connect(language_combo(), qOverload<int>(&QComboBox::currentIndexChanged), this, &StandardFrame::change_language);
  // Texts of the start language, without the gate (the constructor runs it last).
  refill_options();
  relabel();
}

// Places one label and editor per input, then the buttons below the lowest input. An input with a
// negative row follows the one before it: rows -1, 5, -1 become 0, 5, 6.
void StandardFrame::build_input_grid(QGridLayout* grid, QWidget* panel) {
  int next_row = 0;
  int last_row = -1;
  const int span = layout_.look.editor_column_span;
  for (const InputSpec& input : road().inputs()) {
    const int row = input.row >= 0 ? input.row : next_row;
    auto* label = new FieldLabel(panel);
    label->setObjectName(input.key + QStringLiteral("_label"));
    grid->addWidget(label, row, 0, Qt::AlignLeft);
    if (input.is_field()) {
      auto* edit = new QLineEdit(panel);
      edit->setObjectName(input.key);
      edit->setText(input.default_text);
      add_entry(input.key, label, edit);
      grid->addWidget(edit, row, 1, 1, span, Qt::AlignRight);
    } else {
      auto* combo = new OptionList(panel);
      combo->setObjectName(input.key + QStringLiteral("_combo"));
      add_option(input.key, label, combo);
      grid->addWidget(combo, row, 1, 1, span, Qt::AlignRight);
    }
    next_row = row + 1;
    // The maximum is kept because given rows may run backwards: with 5, 2, -1 the last input lands
    // in row 3, yet the buttons must start at 6.
    last_row = std::max(last_row, row);
  }
  // A button keeps to the side of its column and spans the grid's columns: in a narrow panel a
  // long text reaches over the empty label column rather than widening the editor column.
  const Qt::Alignment alignment = layout_.look.button_column == 0 ? Qt::AlignLeft : Qt::AlignRight;
  // The label column plus the columns an editor spans; a span of 2 makes each button cover three.
  const int columns = 1 + span;
  auto place = [&](QPushButton* button, int at) { grid->addWidget(button, at, 0, 1, columns, alignment); };
  int row = last_row + 1;
  auto* calculate = new QPushButton(panel);
  calculate->setObjectName(QStringLiteral("calculate_button"));
  calculate->setEnabled(false);
  place(calculate, row++);
  for (const ViewSpec& view : road().views()) {
    auto* button = new QPushButton(panel);
    button->setObjectName(view.key);
    add_view_button(view.key, button);
    place(button, row++);
  }
  QPushButton* export_button = nullptr;
  if (layout_.has_export) {
    export_button = new QPushButton(panel);
    export_button->setObjectName(QStringLiteral("export_button"));
    export_button->setEnabled(false);
    place(export_button, row++);
  }
  // The export button is passed as nullptr when the layout has none.
  set_buttons(calculate, export_button);
  // Six inputs in rows 0 to 5, Calculate, one view and export end with row at 9; a min_input_rows
  // of 12 still reserves twelve rows of at least 40 pixels. The empty row after them takes the
  // spare height, which keeps the inputs together at the top.
  const int rows = std::max(row, layout_.min_input_rows);
  for (int r = 0; r < rows; ++r) grid->setRowMinimumHeight(r, kRowHeight);
  grid->setRowStretch(rows, 1);
}

void StandardFrame::relabel() {
  relabel_tabbed({language_label_, tab_widget_, nullptr}, results_label_);
  reload_guide_picture();
}

void StandardFrame::change_language(int index) {
  // The language must be set before the update, which reads every text anew.
  set_language(language_from_index(index));
  update_ui_texts();
}

// Repeats the text steps of build in the same order, options before labels, then applies
// visibility again; finish_language_switch comes last, when all widgets carry the new texts.
void StandardFrame::update_ui_texts() {
  refill_options();
  relabel();
  apply_visibility();
  finish_language_switch();
}

// Runs with every relabel, since the image_not_found text handed over depends on the current
// language.
void StandardFrame::reload_guide_picture() {
  if (!guide_image_) return;
  show_guide_picture(guide_image_, QString::fromUtf8(road().entry().folder_path), layout_.guide_picture,
                     text(QStringLiteral("image_not_found")));
}

}  // namespace corvalen
