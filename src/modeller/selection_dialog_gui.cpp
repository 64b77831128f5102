/*
 * Builds a scrolling column of ticked boxes from the given labels and reports which are still
 * ticked. Both buttons and selected_labels work through `checkboxes_`, which the constructor fills
 * once, in label order. SlabVisualizer relies on that order to match box k to area k.
 */
#include "modeller/selection_dialog_gui.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace corvalen::modeller {

SelectionDialog::SelectionDialog(QWidget* owner, const QString& title, const QStringList& labels) : QDialog(owner) {
  setWindowTitle(title);
  auto* layout = new QVBoxLayout(this);

  auto* list = new QWidget;
  auto* list_layout = new QVBoxLayout(list);
  for (const QString& label : labels) {
    auto* box = new QCheckBox(label);
    box->setChecked(true);
    list_layout->addWidget(box);
    // These pointers do not own the boxes: the list widget does, and it goes with the scroll area
    // and the dialog.
    checkboxes_.push_back(box);
  }
  list_layout->addStretch();
  auto* scroll = new QScrollArea;
  scroll->setWidgetResizable(true);
  scroll->setWidget(list);
  // Allows 30 px per label plus 10, capped at 400: 3 labels give 100, 13 give exactly 400, and 50
  // labels stay at 400 and scroll.
  scroll->setMinimumHeight(std::min(400, 30 * static_cast<int>(labels.size()) + 10));
  layout->addWidget(scroll);

  auto* all_row = new QHBoxLayout;
  auto* select_all = new QPushButton(QStringLiteral("Select All"));
  auto* deselect_all = new QPushButton(QStringLiteral("Deselect All"));
  connect(select_all, &QPushButton::clicked, this, [this] { set_all_checkboxes(true); });
  connect(deselect_all, &QPushButton::clicked, this, [this] { set_all_checkboxes(false); });
  all_row->addWidget(select_all);
  all_row->addWidget(deselect_all);
  layout->addLayout(all_row);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

void SelectionDialog::set_all_checkboxes(bool checked) {
  for (QCheckBox* box : checkboxes_) box->setChecked(checked);
}

QStringList SelectionDialog::selected_labels() const {
  QStringList labels;
  for (const QCheckBox* box : checkboxes_)
    if (box->isChecked()) labels << box->text();
  return labels;
}

}  // namespace corvalen::modeller
