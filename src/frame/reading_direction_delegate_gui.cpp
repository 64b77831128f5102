#include "frame/reading_direction_delegate_gui.h"

namespace corvalen {

void ReadingDirectionDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  if (option->direction != Qt::RightToLeft || option->text.isRightToLeft()) return;
  // The style lays a cell's text out in the table's direction; a left-to-right embedding keeps
  // the order of a text that begins with a number, a bracket or a Latin letter as written.
  option->text = QChar(0x202A) + option->text + QChar(0x202C);
}

}  // namespace corvalen
