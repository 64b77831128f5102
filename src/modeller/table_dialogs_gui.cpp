#include "modeller/table_dialogs_gui.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>

namespace corvalen::modeller {

TableDialog::TableDialog(QWidget* owner, const QString& title, QSize size, RecordTableModel* model, int delete_column)
    : QDialog(owner), model_(model), table_(new QTableView), delete_column_(delete_column) {
  setWindowTitle(title);
  setModal(false);
  model_->setParent(this);
  table_->setModel(model_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(table_);
  // The widest table is wider than a small screen: it keeps to the screen and scrolls instead.
  if (const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen())
    size = size.boundedTo(screen->availableGeometry().size());
  resize(size);
  if (delete_column_ >= 0) {
    // The view drops the old buttons with the old rows (deferred, so a button may delete its own
    // row); the new rows get new ones.
    connect(model_, &QAbstractItemModel::modelReset, this, &TableDialog::place_delete_buttons);
    place_delete_buttons();
  }
}

void TableDialog::update_table() { model_->update_table(); }

void TableDialog::place_delete_buttons() {
  for (int row = 0; row < model_->rowCount(); ++row) {
    auto* button = new QPushButton(QStringLiteral("Delete"));
    const RecordId id = model_->id_at(row);
    connect(button, &QPushButton::clicked, this, [this, id] { delete_row_record(id); });
    table_->setIndexWidget(model_->index(row, delete_column_), button);
  }
}

// The deletion relabels, refreshes and rewrites this table; the table then stays in front.
void TableDialog::delete_row_record(RecordId id) {
  if (delete_record) delete_record(id);
  activateWindow();
  raise();
}

BeamTableDialog::BeamTableDialog(QWidget* owner, SlabModel& model)
    : TableDialog(owner, QStringLiteral("Beam Information Table"), {500, 300}, new BeamTableModel(model)) {}

ColumnTableDialog::ColumnTableDialog(QWidget* owner, SlabModel& model)
    : TableDialog(owner, QStringLiteral("Column Information Table"), {500, 300}, new ColumnTableModel(model),
                  ColumnTableModel::remove) {}

CapitalTableDialog::CapitalTableDialog(QWidget* owner, SlabModel& model)
    : TableDialog(owner, QStringLiteral("Capital Information Table"), {600, 300}, new CapitalTableModel(model),
                  CapitalTableModel::remove) {}

SlabTableDialog::SlabTableDialog(QWidget* owner, SlabModel& model)
    : TableDialog(owner, QStringLiteral("Slab Information Table"), {500, 300}, new SlabTableModel(model)) {}

AreasTableDialog::AreasTableDialog(QWidget* owner, SlabModel& model)
    : TableDialog(owner, QStringLiteral("Shear-Punch Information Table"), {1400, 300}, new AreasTableModel(model)) {}

}  // namespace corvalen::modeller
