/*
 * Renders the menu, a small form registered for the purpose and the real Moment Simple calculator
 * to PNG files. Windows are opened by pressing cards, given a fixed size and a short wait to
 * paint, then grabbed and saved. The checks cover only that the windows opened and the files were
 * written, not how the pictures look. The theme is state kept by the menu, so the order of the
 * toggles decides what each picture shows.
 */
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>

#include "Beam/02-Mn-Simple/Moment-Simple/moment_simple_window_gui.h"
#include "catalog/window_registry_gui.h"
#include "frame/figure_window_gui.h"
#include "launcher/top_bar_gui.h"
#include "launcher_fixture.h"
#include "support/frame_driver_gui.h"
#include "support/render_folder.h"

using namespace corvalen;
using namespace corvalen::testing;

// Saves pictures of the menu and of calculators opened from it, in both themes, into the folder
// named by CORVALEN_RENDER_DIR (skipped without it), for a person to look at.
using LauncherScreenshot = LauncherTest;

TEST_F(LauncherScreenshot, SavesTheMenuInBothThemes) {
  const QString folder = render_folder();
  if (folder.isEmpty()) GTEST_SKIP() << kRenderSkipNote;
  menu->showNormal();
  // A fixed size keeps the pictures independent of the screen; showNormal comes first so that the
  // size is not given to a maximized window.
  menu->resize(1280, 900);
  press_card(*menu, "Beam");
  flush_deletions();
  QTest::qWait(50);
  EXPECT_TRUE(menu->grab().save(folder + "/menu-dark.png"));
  menu->toggle_theme();
  QTest::qWait(50);
  EXPECT_TRUE(menu->grab().save(folder + "/menu-light.png"));
  // The second toggle brings the first theme back, which the names of the two search pictures rely
  // on.
  menu->toggle_theme();
  menu->filter_programs("shear");
  QTest::qWait(50);
  EXPECT_TRUE(menu->grab().save(folder + "/search-dark.png"));
  menu->filter_programs("shear beam");
  QTest::qWait(50);
  EXPECT_TRUE(menu->grab().save(folder + "/search-two-results-dark.png"));
}

TEST_F(LauncherScreenshot, SavesACalculatorWithTheTopBar) {
  const QString folder = render_folder();
  if (folder.isEmpty()) GTEST_SKIP() << kRenderSkipNote;
  ScopedWindowRegistration footing{"Fundation/01-Wall Footings", "WallFoothing", [] {
    auto* window = new QMainWindow;
    auto* central = new QWidget;
    auto* grid = new QGridLayout(central);
    for (int i = 0; i < 4; ++i) {
      // Rows count from 0 and labels from 1, so the last pass, i = 3, fills row 3 with the label
      // numbered 4.
      grid->addWidget(new QLabel(QStringLiteral("ورودی %1").arg(i + 1)), i, 0);
      grid->addWidget(new QLineEdit, i, 1);
    }
    window->setCentralWidget(central);
    return window;
  }};
  press_card(*menu, "Fundation");
  press_card(*menu, "01-Wall Footings");
  press_card(*menu, "WallFoothing");
  ASSERT_EQ(menu->active_windows().size(), 1u);
  QMainWindow* window = menu->active_windows().front();
  window->showNormal();
  window->resize(900, 400);
  QTest::qWait(50);
  EXPECT_TRUE(window->grab().save(folder + "/calculator-top-bar.png"));
  window->close();
}

// Moment Simple opened from the menu and calculated, with a message box it owns and a figure
// window, under each theme: only the bar takes the launcher's theme.
TEST_F(LauncherScreenshot, SavesARealCalculatorUnderEachTheme) {
  const QString folder = render_folder();
  if (folder.isEmpty()) GTEST_SKIP() << kRenderSkipNote;
  for (const char* theme : {"dark", "light"}) {
    // Toggles only on a mismatch, so the loop works from either starting theme. From dark, the
    // first pass leaves the theme alone and the second toggles once.
    if (menu->current_theme() != theme) menu->toggle_theme();
    press_card(*menu, "Beam");
    press_card(*menu, "02-Mn-Simple");
    press_card(*menu, "Moment Simple");
    ASSERT_EQ(menu->active_windows().size(), 1u);
    // A null result means that the menu opened some other kind of window under this card.
    auto* window = dynamic_cast<MomentSimple::MnCalcGUI*>(menu->active_windows().front());
    ASSERT_NE(window, nullptr);
    window->showNormal();
    window->resize(1366, 740);
    type_fields(*window, {{"b", "300"}, {"d", "500"}, {"d_bar", "20"}, {"n_bar", "4"},
                          {"fc", "25"}, {"fy", "400"}});
    press_calculate(*window);
    QTest::qWait(50);
    const QString name = folder + "/moment-simple-from-" + theme;
    EXPECT_TRUE(window->grab().save(name + ".png"));
    {
      // The box is opened with show, which does not block as exec would. It lives on the stack
      // with the window as its parent, so it must go at the end of this block, before the window
      // is destroyed and deletes its remaining children.
      QMessageBox box(window);
      box.setWindowTitle("خطا");
      box.setIcon(QMessageBox::Warning);
      box.setText("خطا در محاسبه");
      box.show();
      QTest::qWait(20);
      EXPECT_TRUE(box.grab().save(name + "-message.png"));
    }
    plot::Figure figure;
    plot::Axes& axes = figure.add_axes();
    axes.set_title("Shear diagram");
    axes.x.label = "x (m)";
    axes.y.label = "V (kN)";
    axes.plot({0, 3, 6}, {90, 0, -90});
    FigureWindow* plot_window = FigureWindow::open(figure);
    QTest::qWait(20);
    EXPECT_TRUE(plot_window->grab().save(name + "-figure-window.png"));
    plot_window->close();
    window->findChild<TopBar*>()->close_button()->click();
    // The closed window must be gone before the next pass, which expects exactly one active
    // window.
    flush_deletions();
    // Closing the calculator leads back to the folder page it was opened from, while the next pass
    // presses its cards from the root page.
    menu->go_to_main_menu();
  }
}
