/*
 * Exercises the footing dialog in three ways: its titles, button and size in both languages, the
 * image file written by a click on its button, and pictures rendered for viewing by eye. The save
 * test replaces the file dialog with a recorder that answers from a queue, so nothing waits for a
 * user. The render test asserts nothing and is skipped unless a render folder is set.
 */
#include <QHBoxLayout>
#include <QImageReader>
#include <QMainWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "Fundation/01-Wall-Footings/WallFoothing/footing_dialog_gui.h"
#include "frame/screen_fit_gui.h"
#include "support/qt_printers.h"
#include "support/recording_dialogs_gui.h"
#include "support/render_folder.h"

namespace corvalen::WallFoothing {
namespace {

const View kWorkedExample{2.2, 0.5, 200, 16, 4};  // the first example's widened footing

TEST(FootingDialog, OneSaveButtonUnderTheView) {
  // Declared before the dialogs so that it is destroyed after them; a parent that went first would
  // delete its children, which live on the stack here.
  QMainWindow owner;
  FootingDialog en(&owner, kWorkedExample, Language::en);
  EXPECT_TRUE(en.isModal());
  EXPECT_EQ(en.windowTitle(), "Footing View");
  // The search is recursive, so a button nested in a layout's container would be counted too. The
  // assertion stops the test before an empty list is indexed.
  const QList<QPushButton*> buttons = en.findChildren<QPushButton*>();
  ASSERT_EQ(buttons.size(), 1);
  EXPECT_EQ(buttons[0]->text(), "Save Image");
  FootingDialog fa(&owner, kWorkedExample, Language::fa);
  EXPECT_EQ(fa.windowTitle(), QString::fromUtf8("نمایش پی"));
  EXPECT_EQ(fa.findChildren<QPushButton*>()[0]->text(), QString::fromUtf8("ذخیره تصویر"));
  EXPECT_EQ(FootingView(kWorkedExample).minimumSize(), QSize(800, 600));
  // The frame is placed and sized for the screen on showing, so the geometry is read afterwards.
  en.show();
  EXPECT_TRUE(available_geometry(&en).contains(en.frameGeometry()));  // 900 × 700 gives way to the screen
}

TEST(FootingDialog, SavesTheSectionAsShown) {
  corvalen::testing::RecordingDialogs dialogs;
  QTemporaryDir dir;
  FootingDialog dialog(nullptr, kWorkedExample, Language::fa);
  dialog.show();
  // The answer must be queued before the click, which asks for the file name straight away.
  dialogs.save_answers.push_back(dir.filePath("footing.jpg"));
  dialog.findChildren<QPushButton*>()[0]->click();
  ASSERT_EQ(dialogs.save_requests.size(), 1u);
  EXPECT_EQ(dialogs.save_requests[0].title, QString::fromUtf8("ذخیره تصویر"));
  QImageReader reader(dir.filePath("footing.jpg"));
  EXPECT_EQ(reader.format(), "jpeg");
  // The picture has the size of the view, not of the dialog, so the button stays out of it.
  EXPECT_EQ(reader.size(), dialog.view()->size());
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST(FootingDialog, Render) {
  const QString folder = corvalen::testing::render_folder();
  if (folder.isEmpty()) GTEST_SKIP() << corvalen::testing::kRenderSkipNote;
  const std::pair<const char*, View> cases[] = {
      {"example1", kWorkedExample}, {"strengthened", {3.0, 0.5, 300, 16, 14}}, {"thick", {1.0, 2.0, 300, 20, 3}}};
  for (const auto& [name, view] : cases) {
    // A fresh dialog for each case; the first is saved as footing_dialog_example1.png.
    FootingDialog dialog(nullptr, view, Language::en);
    dialog.show();
    dialog.grab().save(folder + "/footing_dialog_" + name + ".png");
  }
}

}  // namespace
}  // namespace corvalen::WallFoothing
