#pragma once

#include <QDialog>
#include <vector>

#include "Column/02-P-M/03-Slender/Slender/slender_column.h"

class QTableWidget;

namespace corvalen::Slender {

// The slenderness quantities of the last calculation: name, value and unit, in the order held;
// no buttons, no export, no style of its own.
class SlenderDetailsDialog : public QDialog {
  Q_OBJECT
 public:
  SlenderDetailsDialog(const std::vector<SlenderDetail>& details, Language language, QWidget* parent);

  QTableWidget* table() const { return table_; }

 private:
  QTableWidget* table_;
};

}  // namespace corvalen::Slender
