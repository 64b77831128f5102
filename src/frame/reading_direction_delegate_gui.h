#pragma once

#include <QStyledItemDelegate>

namespace corvalen {

// Draws each cell of a results table in the reading direction of its own text: right to left
// when its first letter is Persian, left to right otherwise, so a formula, a calculation, a
// number or a unit reads as written inside a right-to-left window ("(1.2*150.0 + 1.6*100.0) /
// 2.20" keeps its order). Cells stay aligned to the table's leading edge; the items' texts are
// not changed.
class ReadingDirectionDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

}  // namespace corvalen
