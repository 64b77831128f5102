/*
 * Drives the grid selection dialog with simulated clicks and checks which labels it reports, which
 * result its buttons leave, and that a long list does not make it too tall.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>

#include "modeller/selection_dialog_gui.h"
#include "support/qt_printers.h"

using corvalen::modeller::SelectionDialog;

namespace {

// Drops the & that marks a shortcut key before comparing, and returns null when no button has the
// text.
QPushButton* button(QWidget& w, const QString& text) {
  for (QPushButton* b : w.findChildren<QPushButton*>())
    if (b->text().remove('&') == text) return b;
  return nullptr;
}

}  // namespace

TEST(SelectionDialog, TicksAllClearsAllAndReturnsTheTickedInOrder) {
  SelectionDialog dialog(nullptr, "Select Grids for Tributary Areas", {"C1-B", "C2-B", "C3-A"});
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "Select Grids for Tributary Areas");
  EXPECT_EQ(dialog.selected_labels(), (QStringList{"C1-B", "C2-B", "C3-A"})) << "all ticked at first";
  QTest::mouseClick(button(dialog, "Deselect All"), Qt::LeftButton);
  EXPECT_TRUE(dialog.selected_labels().isEmpty());
  // The third box is ticked before the first, so the result shows that labels come in list order,
  // not click order.
  dialog.checkboxes()[2]->setChecked(true);
  dialog.checkboxes()[0]->setChecked(true);
  EXPECT_EQ(dialog.selected_labels(), (QStringList{"C1-B", "C3-A"}));
  QTest::mouseClick(button(dialog, "Select All"), Qt::LeftButton);
  EXPECT_EQ(dialog.selected_labels().size(), 3);

  QTest::mouseClick(button(dialog, "OK"), Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  // OK has hidden the dialog, so it is shown again before Cancel is clicked.
  dialog.show();
  QTest::mouseClick(button(dialog, "Cancel"), Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST(SelectionDialog, HundredsOfColumnsStillFitTheScreen) {
  QStringList labels;
  // 441 is 21 x 21, one column at each grid crossing of a 20 by 20 bay floor.
  for (int k = 1; k <= 441; ++k) labels << QString("C%1-B").arg(k);
  SelectionDialog dialog(nullptr, "Select Grids for Punch Control Areas", labels);
  dialog.show();
  EXPECT_LE(dialog.sizeHint().height(), 700);
  EXPECT_EQ(dialog.checkboxes().size(), 441u);
}
