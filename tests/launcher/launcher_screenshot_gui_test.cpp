#include <QDir>
#include <QLineEdit>

#include "catalog/window_registry_gui.h"

#include "launcher_fixture.h"

using namespace corvalen;
using namespace corvalen::testing;

// Saves pictures of the menu in both themes, for a person to look at; it checks nothing else.
using LauncherScreenshot = LauncherTest;

TEST_F(LauncherScreenshot, SavesTheMenuInBothThemes) {
  const QString folder = QDir::temp().filePath("corvalen-launcher-screens");
  QDir().mkpath(folder);
  menu->showNormal();
  menu->resize(1280, 900);
  press_card(*menu, "Beam");
  flush_deletions();
  QTest::qWait(50);
  EXPECT_TRUE(menu->grab().save(folder + "/menu-dark.png"));
  menu->toggle_theme();
  QTest::qWait(50);
  EXPECT_TRUE(menu->grab().save(folder + "/menu-light.png"));
  menu->toggle_theme();
  menu->filter_programs("shear");
  QTest::qWait(50);
  EXPECT_TRUE(menu->grab().save(folder + "/search-dark.png"));
}

TEST_F(LauncherScreenshot, SavesACalculatorWithTheTopBar) {
  ScopedWindowRegistration footing{"Fundation/01-Wall Footings", "WallFoothing", [] {
    auto* window = new QMainWindow;
    auto* central = new QWidget;
    auto* grid = new QGridLayout(central);
    for (int i = 0; i < 4; ++i) {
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
  const QString folder = QDir::temp().filePath("corvalen-launcher-screens");
  EXPECT_TRUE(window->grab().save(folder + "/calculator-top-bar.png"));
  window->close();
}
