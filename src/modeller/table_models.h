#pragma once

// The information tables as item models over the model's lists: beams, columns, capitals, slab
// panels and the column areas, one row per record in list order. Each reads the current lists
// whenever a view asks; `update_table` tells the views to read every row again. The dimension
// cells of the beam, column and capital tables accept numbers: an accepted edit changes the
// record through the model and asks the owner to refresh.

#include <QAbstractTableModel>
#include <QStringList>
#include <functional>
#include <map>
#include <type_traits>
#include <utility>

#include "modeller/slab_model.h"

namespace corvalen::modeller {

class RecordTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  RecordTableModel(SlabModel& model, QStringList headers, QObject* parent = nullptr);

  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

  // Every row is read again from the current lists.
  virtual void update_table();
  // The record shown in a row (0 for slabs and areas, which have no id).
  virtual RecordId id_at(int row) const;

  // After an accepted edit changed a record: the owner refreshes (which may rewrite this table).
  std::function<void()> edited;
  // After an edit that is not a number: nothing changed, the cell shows its old value again.
  std::function<void()> refused;

 protected:
  virtual QString text(int row, int column) const = 0;
  virtual bool editable(int column) const;
  // Puts an accepted number into the record of `row`.
  virtual void apply(int row, int column, double value);

  SlabModel& model_;

 private:
  QStringList headers_;
};

// A table over one of the record lists, a row per record.
template <class Record>
class ListTableModel : public RecordTableModel {
 public:
  using List = std::vector<Record> ModelRecords::*;
  ListTableModel(SlabModel& model, List list, QStringList headers, QObject* parent)
      : RecordTableModel(model, std::move(headers), parent), list_(list) {}

  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>((model_.records().*list_).size());
  }
  RecordId id_at(int row) const override {
    if constexpr (std::is_same_v<Record, SlabRecord>)
      return 0;
    else
      return record(row).id;
  }

 protected:
  const Record& record(int row) const { return (model_.records().*list_).at(static_cast<std::size_t>(row)); }
  Record& record(int row) { return (model_.records().*list_).at(static_cast<std::size_t>(row)); }

 private:
  List list_;
};

// "Label", "Width (b)", "Height (h)", "Length", "Type"; b and h editable.
class BeamTableModel : public ListTableModel<BeamRecord> {
 public:
  enum Column { label, width, height, length, type };
  explicit BeamTableModel(SlabModel& model, QObject* parent = nullptr);

 protected:
  QString text(int row, int column) const override;
  bool editable(int column) const override;
  void apply(int row, int column, double value) override;
};

// "Label", "Width (w)", "Depth (d)", "Height (h)", "Position", "Slab Pos", "Type", "Delete"; w, d
// and h editable; the last column holds the row's Delete button.
class ColumnTableModel : public ListTableModel<ColumnRecord> {
 public:
  enum Column { label, width, depth, height, position, slab_pos, type, remove };
  explicit ColumnTableModel(SlabModel& model, QObject* parent = nullptr);

 protected:
  QString text(int row, int column) const override;
  bool editable(int column) const override;
  void apply(int row, int column, double value) override;
};

// "Label", the four offsets, "Height (h)", "Delete". A refresh does not rewrite this table: an
// accepted cell keeps the text as typed until the table is next rewritten.
class CapitalTableModel : public ListTableModel<CapitalRecord> {
 public:
  enum Column { label, left, right, top, bottom, height, remove };
  explicit CapitalTableModel(SlabModel& model, QObject* parent = nullptr);
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  void update_table() override;

 protected:
  QString text(int row, int column) const override;
  bool editable(int column) const override;
  void apply(int row, int column, double value) override;

 private:
  std::map<std::pair<int, int>, QString> typed_;
};

// "Label", "Length X", "Length Y", "Thickness", "Position"; read-only.
class SlabTableModel : public ListTableModel<SlabRecord> {
 public:
  explicit SlabTableModel(SlabModel& model, QObject* parent = nullptr);

 protected:
  QString text(int row, int column) const override;
};

// The 29 columns of the shear-punch results, one row per column area; read-only. Values are shown
// as their shortest texts, a section a column without a capital lacks as "N/A".
class AreasTableModel : public RecordTableModel {
 public:
  explicit AreasTableModel(SlabModel& model, QObject* parent = nullptr);
  int rowCount(const QModelIndex& parent = {}) const override;

 protected:
  QString text(int row, int column) const override;
};

}  // namespace corvalen::modeller
