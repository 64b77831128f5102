/*
 * Checks FootingViewDialog on one fixed View in English and Persian: its texts, its single centred
 * button, its fit on the screen and the way it closes. The second test only saves a picture in
 * each language, and is skipped when no render folder is given.
 */
#include <QHBoxLayout>
#include <QMainWindow>
#include <QPushButton>
#include <gtest/gtest.h>

#include "Fundation/02-Column-Footing/ColumnFooting/footing_view_dialog_gui.h"
#include "frame/screen_fit_gui.h"
#include "support/qt_printers.h"
#include "support/render_folder.h"

namespace corvalen::ColumnFooting {
namespace {

const View kEdgeExample{3.0, 2.0, 0.4, 0.4, 13, 13};

TEST(FootingViewDialog, ACentredCloseButtonAndNoSaving) {
  // Declared before the dialogs so that it is destroyed after them: a Qt parent that goes first
  // deletes its children, and these live on the stack.
  QMainWindow owner;
  FootingViewDialog dialog(&owner, kEdgeExample, Language::en);
  EXPECT_EQ(dialog.windowTitle(), "Footing View");
  const QList<QPushButton*> buttons = dialog.findChildren<QPushButton*>();
  ASSERT_EQ(buttons.size(), 1);
  EXPECT_EQ(buttons[0]->text(), "Close");
  EXPECT_EQ(dialog.controls()->count(), 3);  // stretch, Close, stretch
  FootingViewDialog fa(&owner, kEdgeExample, Language::fa);
  EXPECT_EQ(fa.windowTitle(), QString::fromUtf8("نمای پی"));
  EXPECT_EQ(fa.findChildren<QPushButton*>()[0]->text(), QString::fromUtf8("بستن"));

  dialog.show();
  // Needs the dialog shown first; frameGeometry counts the title bar and borders too.
  EXPECT_TRUE(available_geometry(&dialog).contains(dialog.frameGeometry()));
  buttons[0]->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST(FootingViewDialog, Render) {
  const QString folder = corvalen::testing::render_folder();
  if (folder.isEmpty()) GTEST_SKIP() << corvalen::testing::kRenderSkipNote;
  for (Language language : {Language::fa, Language::en}) {
    FootingViewDialog dialog(nullptr, kEdgeExample, language);
    dialog.show();
    dialog.grab().save(folder + "/column_footing_dialog_" + (language == Language::en ? "en" : "fa") + ".png");
  }
}

}  // namespace
}  // namespace corvalen::ColumnFooting
