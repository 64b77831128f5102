/*
 * Chooses the direction in which cells, header sections and combo boxes are painted. Cells and
 * headers test their text for a right-to-left letter, while the combo box follows its own widget
 * direction. read_texts_in_their_direction puts the cell delegate and the header on a table.
 */
#include "frame/text_direction_gui.h"

#include <QPainter>
#include <QStylePainter>
#include <QStyle>
#include <QTableWidget>

namespace corvalen {

bool has_right_to_left_letters(const QString& text) {
  for (const QChar c : text) {
    const QChar::Direction d = c.direction();
    if (d == QChar::DirR || d == QChar::DirAL) return true;
  }
  return false;
}

void LeftToRightCells::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  if (option->direction == Qt::LeftToRight || has_right_to_left_letters(option->text)) return;
  // Resolved before the direction changes: AlignLeft in a right-to-left cell becomes AlignRight,
  // and AlignAbsolute stops it from being mirrored again.
  option->displayAlignment = QStyle::visualAlignment(option->direction, option->displayAlignment) | Qt::AlignAbsolute;
  option->direction = Qt::LeftToRight;
}

void DirectedHeaderView::paintSection(QPainter* painter, const QRect& rect, int logical_index) const {
  const QString text = model() ? model()->headerData(logical_index, orientation()).toString() : QString();
  painter->save();
  painter->setLayoutDirection(has_right_to_left_letters(text) ? Qt::RightToLeft : Qt::LeftToRight);
  QHeaderView::paintSection(painter, rect, logical_index);
  painter->restore();
}

void DirectedComboBox::paintEvent(QPaintEvent*) {
  // As QComboBox paints itself, with the painter in the box's own direction.
  QStylePainter painter(this);
  painter.setLayoutDirection(layoutDirection());
  painter.setPen(palette().color(QPalette::Text));
  QStyleOptionComboBox option;
  initStyleOption(&option);
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  // With no item chosen, the label is drawn in a lighter shade.
  if (currentIndex() < 0)
    option.palette.setBrush(QPalette::ButtonText, option.palette.brush(QPalette::ButtonText).color().lighter());
  painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void read_texts_in_their_direction(QTableWidget* table) {
  table->setItemDelegate(new LeftToRightCells(table));
  auto* header = new DirectedHeaderView(Qt::Horizontal, table);
  // A header built by hand lacks the clicking and highlighting that a table's default header has;
  // without these two calls a click on it would not select the column.
  header->setSectionsClickable(true);
  header->setHighlightSections(true);
  table->setHorizontalHeader(header);
}

}  // namespace corvalen
