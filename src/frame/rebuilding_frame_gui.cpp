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

#include "frame/fitting_widgets_gui.h"
#include "frame/screen_fit_gui.h"

namespace corvalen {

RebuildingFrame::RebuildingFrame(CalculationRoad road, RebuildingLayout layout, QWidget* parent)
    : CalculatorFrame(std::move(road), parent), layout_(std::move(layout)) {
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
  auto* table = new QTableWidget(0, text_list("table_headers").size(), results_panel);
  table->setObjectName(QStringLiteral("results_table"));
  table->setStyleSheet(style("table"));
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  set_results_table(table);
  results_column->addWidget(results_label_);
  results_column->addWidget(table, 1);

  row->addWidget(input_panel, 1);
  row->addWidget(results_panel, 2);

  connect(language_combo, qOverload<int>(&QComboBox::currentIndexChanged), this, &RebuildingFrame::change_language);
  update_inputs();
  update_table_headers();
  setLayoutDirection(Qt::RightToLeft);
}

RebuildingFrame::~RebuildingFrame() = default;

QString RebuildingFrame::style(const QString& name) const {
  auto it = layout_.styles.find(name);
  return it == layout_.styles.end() ? QString() : it->second;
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
  forget_inputs();
  QWidget* holder = inputs_layout_->parentWidget();
  int r = 0;
  for (const InputSpec& input : road().inputs()) {
    auto* label = new FieldLabel(text(input.label_text_key()), holder);
    label->setStyleSheet(style("label"));
    auto* edit = new QLineEdit(holder);
    edit->setStyleSheet(style("line_edit"));
    edit->setObjectName(input.key);
    inputs_layout_->addWidget(label, r, 0);
    inputs_layout_->addWidget(edit, r, 1);
    add_entry(input.key, label, edit);
    ++r;
  }
  for (const InputSpec& input : road().inputs())
    if (!input.default_text.isEmpty()) entry(input.key)->setText(input.default_text);
  auto add_button = [&](const QString& key) {
    auto* button = new QPushButton(text(key), holder);
    button->setStyleSheet(style("button"));
    button->setMinimumHeight(45);
    inputs_layout_->addWidget(button, r++, 0, 1, 2);
    return button;
  };
  QPushButton* calculate = add_button("calculate_button");
  QPushButton* export_button = add_button("export_button");
  export_button->setEnabled(false);
  set_buttons(calculate, export_button);
  for (const ViewSpec& view : road().views()) add_view_button(view.key, add_button(view.key));
}

void RebuildingFrame::update_table_headers() {
  results_table()->setHorizontalHeaderLabels(text_list("table_headers"));
  results_label_->setText(text("results_label"));
}

void RebuildingFrame::change_language(int index) {
  const FrameInputs typed = raw_inputs();
  set_language(language_from_index(index == 0 ? 0 : 1));
  update_inputs();
  update_table_headers();
  setWindowTitle(text("window_title"));
  setLayoutDirection(language() == Language::fa ? Qt::RightToLeft : Qt::LeftToRight);
  for (const auto& [key, edit] : entries()) edit->setText(typed.field_text(key));
  if (calculate_pressed()) recalculate();
  update_calculate_button();
}

}  // namespace corvalen
