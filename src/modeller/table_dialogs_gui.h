#pragma once

#include <QDialog>
#include <functional>

#include "modeller/table_models.h"

class QTableView;

namespace corvalen::modeller {

// A modeless information table owned by the main window: one table view over its item model.
// Closing it only hides it. The column and capital tables carry a Delete button in every row.
class TableDialog : public QDialog {
  Q_OBJECT

 public:
  // `delete_column`: the model column holding the Delete buttons, or -1.
  TableDialog(QWidget* owner, const QString& title, QSize size, RecordTableModel* model, int delete_column = -1);

  QTableView* table() const { return table_; }
  RecordTableModel* model() const { return model_; }
  // Rewrites every row from the current lists.
  void update_table();
  // Deletes the record of a row by its id (the main window's deletion, which refreshes).
  std::function<void(RecordId)> delete_record;

 private:
  void place_delete_buttons();
  void delete_row_record(RecordId id);

  RecordTableModel* model_;
  QTableView* table_;
  int delete_column_;
};

class BeamTableDialog : public TableDialog {
  Q_OBJECT
 public:
  BeamTableDialog(QWidget* owner, SlabModel& model);
};

class ColumnTableDialog : public TableDialog {
  Q_OBJECT
 public:
  ColumnTableDialog(QWidget* owner, SlabModel& model);
};

class CapitalTableDialog : public TableDialog {
  Q_OBJECT
 public:
  CapitalTableDialog(QWidget* owner, SlabModel& model);
};

class SlabTableDialog : public TableDialog {
  Q_OBJECT
 public:
  SlabTableDialog(QWidget* owner, SlabModel& model);
};

class AreasTableDialog : public TableDialog {
  Q_OBJECT
 public:
  AreasTableDialog(QWidget* owner, SlabModel& model);
};

}  // namespace corvalen::modeller
