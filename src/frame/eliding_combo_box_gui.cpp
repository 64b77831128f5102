/*
 * Paints the combo box in two steps, frame first and then the label, with the label's text
 * shortened to fit.
 */
#include "frame/eliding_combo_box_gui.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace corvalen {

void ElidingComboBox::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionComboBox option;
  initStyleOption(&option);
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  const QRect text = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
  // Only the paint option's text changes; the item itself stays whole.
  option.currentText = fontMetrics().elidedText(option.currentText, Qt::ElideMiddle, text.width());
  painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

}  // namespace corvalen
