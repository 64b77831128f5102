#pragma once

#include <QDialog>

#include "modeller/plan_tools.h"

class QComboBox;
class QDoubleSpinBox;
class QVBoxLayout;

namespace corvalen::modeller {

// The sizes the drawing modes use, each in a modeless dialog shown while its mode is on. Values
// in metres, shown with two decimals, stepping by 0.1; they are read at each click.
class DimensionsDialog : public QDialog {
  Q_OBJECT

 public:
  DimensionsDialog(QWidget* owner, const QString& title);

 protected:
  QDoubleSpinBox* add_spin(const QString& label, double low, double high, double value, const char* name);
  QComboBox* add_list(const QString& label, const QStringList& items, const char* name);

 private:
  QVBoxLayout* layout_;
};

class BeamDimensionsDialog : public DimensionsDialog {
  Q_OBJECT

 public:
  explicit BeamDimensionsDialog(QWidget* owner);
  BeamDims dims() const;

 private:
  QDoubleSpinBox* b_;
  QDoubleSpinBox* h_;
  QComboBox* alignment_;
};

class ColumnDimensionsDialog : public DimensionsDialog {
  Q_OBJECT

 public:
  explicit ColumnDimensionsDialog(QWidget* owner);
  ColumnDims dims() const;

 private:
  QDoubleSpinBox* w_;
  QDoubleSpinBox* d_;
  QDoubleSpinBox* h_;
  QComboBox* alignment_;
  QComboBox* slab_position_;
};

class CapitalDimensionsDialog : public DimensionsDialog {
  Q_OBJECT

 public:
  explicit CapitalDimensionsDialog(QWidget* owner);
  CapitalDims dims() const;

 private:
  QDoubleSpinBox* left_;
  QDoubleSpinBox* right_;
  QDoubleSpinBox* top_;
  QDoubleSpinBox* bottom_;
  QDoubleSpinBox* h_;
};

}  // namespace corvalen::modeller
