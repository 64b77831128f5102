#pragma once

#include <QComboBox>
#include <QHeaderView>
#include <QStyledItemDelegate>

class QTableWidget;

namespace corvalen {

// Whether a text holds a right-to-left letter (Persian, Arabic, Hebrew).
bool has_right_to_left_letters(const QString& text);

// Table cells whose text holds no right-to-left letter (numbers, units, formulas) laid out left to
// right in either language, so "-2.74" never reads "2.74-" in a Persian table; they keep the
// side of the cell their alignment gives them.
class LeftToRightCells : public QStyledItemDelegate {
  Q_OBJECT
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

// A header whose section texts each read in their own direction: left to right without a
// right-to-left letter (an English header under the right-to-left application), else right to left.
class DirectedHeaderView : public QHeaderView {
  Q_OBJECT
 public:
  using QHeaderView::QHeaderView;

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int logical_index) const override;
};

// An option list whose chosen item is drawn at the leading edge of its own direction, not of the
// application's (an English window under the right-to-left application starts its text at the left).
class DirectedComboBox : public QComboBox {
  Q_OBJECT
 public:
  using QComboBox::QComboBox;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// Both on a table.
void read_texts_in_their_direction(QTableWidget* table);

}  // namespace corvalen
