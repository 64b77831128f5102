/*
 * Shows the held slenderness quantities in a modal, read-only table, filled once in the
 * constructor in the language passed in.
 */
#include "Column/02-P-M/03-Slender/Slender/slender_details_dialog_gui.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "frame/results_table_gui.h"

namespace corvalen::Slender {

SlenderDetailsDialog::SlenderDetailsDialog(const std::vector<SlenderDetail>& details, Language language,
                                           QWidget* parent)
    : QDialog(parent) {
  setModal(true);
  setWindowTitle(texts().text(language, QStringLiteral("slender_details_title")));
  auto* column = new QVBoxLayout(this);
  const QStringList headers = texts().list(language, QStringLiteral("slender_details_headers"));
  // The dialog is the Qt parent, so it deletes the table with itself.
  table_ = new QTableWidget(0, headers.size(), this);
  table_->setObjectName(QStringLiteral("slender_details_table"));
  table_->setHorizontalHeaderLabels(headers);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  show_rows(table_, slender_detail_rows(details));
  // Runs after the rows are in, since the widths are measured from the cell contents.
  table_->resizeColumnsToContents();
  table_->horizontalHeader()->setStretchLastSection(true);
  column->addWidget(table_);
  resize(480, 520);
}

}  // namespace corvalen::Slender
