/*
 * Tests the wall section dialog and its drawing on their own, from a ready-made View and with no
 * calculation behind them. The dialog wraps a WallSectionView, whose image can be read back as
 * pixels, and a row of controls with full screen and save buttons.
 */
#include <QHBoxLayout>
#include <QMainWindow>
#include <QPushButton>
#include <gtest/gtest.h>

#include "Wall/01-Bearing-Wall/BearingWall/wall_section_dialog_gui.h"
#include "frame/screen_fit_gui.h"
#include "support/qt_printers.h"
#include "support/render_folder.h"

namespace corvalen::BearingWall {
namespace {

// Length 4000, thickness 200, spacing 350 and bar diameters 12 and 10, in the field order of View.
const View kWorkedExample{4000, 200, 350, 12, 10};

TEST(WallSectionDialog, CentredButtonsAndAFullScreenButtonThatNamesTheNextState) {
  QMainWindow owner;
  WallSectionDialog dialog(&owner, kWorkedExample, Language::en);
  EXPECT_EQ(dialog.windowTitle(), "Wall Section View");
  // The count includes layout stretches: one on each side keeps the two buttons in the middle.
  EXPECT_EQ(dialog.controls()->count(), 4);  // stretch, full screen, save, stretch
  QPushButton* full = dialog.fullscreen_button();
  EXPECT_EQ(full->text(), "Fullscreen");
  dialog.show();
  // The frame, title bar included, has to fit the part of the screen left free for windows.
  EXPECT_TRUE(available_geometry(&dialog).contains(dialog.frameGeometry()));
  full->click();
  EXPECT_TRUE(dialog.isFullScreen());
  EXPECT_EQ(full->text(), "Exit Fullscreen");
  // Checked while in full screen, so the image has to follow the enlarged view and not keep its
  // first size.
  EXPECT_EQ(dialog.view()->image().size(), dialog.view()->size());
  full->click();
  EXPECT_FALSE(dialog.isFullScreen());
  EXPECT_EQ(full->text(), "Fullscreen");

  WallSectionDialog fa(&owner, kWorkedExample, Language::fa);
  EXPECT_EQ(fa.windowTitle(), QString::fromUtf8("نمایش مقطع دیوار"));
  fa.show();
  fa.fullscreen_button()->click();
  EXPECT_EQ(fa.fullscreen_button()->text(), QString::fromUtf8("خروج از تمام صفحه"));
  EXPECT_EQ(WallSectionView(kWorkedExample, Language::fa).minimumSize(), QSize(800, 400));
}

TEST(WallSectionDialog, NothingButWhiteWithoutAWall) {
  // A thickness of 0 leaves no wall to draw. The view must then paint a blank white image instead
  // of dividing by it or drawing bars alone.
  WallSectionView view({4000, 0, 350, 12, 10}, Language::en);
  view.resize(800, 400);
  const QImage image = view.image();
  // Samples every twentieth pixel, 40 × 20 = 800 points at this size; ASSERT stops at the first
  // coloured one.
  for (int y = 0; y < image.height(); y += 20)
    for (int x = 0; x < image.width(); x += 20) ASSERT_EQ(image.pixelColor(x, y), QColor(Qt::white));
}

TEST(WallSectionDialog, Render) {
  const QString folder = corvalen::testing::render_folder();
  if (folder.isEmpty()) GTEST_SKIP() << corvalen::testing::kRenderSkipNote;
  // The second wall is short and thick with closer bars, to show the drawing at other proportions.
  // With two languages this makes four pictures.
  const std::pair<const char*, View> cases[] = {{"example", kWorkedExample}, {"short", {1000, 300, 150, 16, 10}}};
  for (const auto& [name, view] : cases)
    for (Language language : {Language::fa, Language::en}) {
      WallSectionDialog dialog(nullptr, view, language);
      dialog.show();
      dialog.grab().save(folder + "/wall_section_" + name + "_" + (language == Language::en ? "en" : "fa") + ".png");
    }
}

}  // namespace
}  // namespace corvalen::BearingWall
