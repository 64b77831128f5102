#include <QAccessible>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

#include "base/scroll_area_accessible_gui.h"
#include "launcher/launcher_app_gui.h"
#include "launcher_fixture.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace {
QObject* object_of(QAccessibleInterface* iface) { return iface ? iface->object() : nullptr; }
}  // namespace

// The launcher serves its menu's scroll area this way from start-up; its bar comes and goes as
// pages are built, as when a folder page gives way to the shorter root page.
using LauncherScrollAccessibility = LauncherTest;

TEST_F(LauncherScrollAccessibility, TheMenuPageAreaAnswersAnAskPastItsBar) {
  menu.reset();
  prepare_launcher_application(*qApp);  // as at start-up: before the menu is built
  menu = std::make_unique<MainMenu>();
  menu->showNormal();
  menu->resize(1280, 600);
  press_card(*menu, "Beam");  // seven cards and the navigation row: taller than the window
  flush_deletions();
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(menu->scroll_area());
  ASSERT_NE(dynamic_cast<ScrollAreaAccessible*>(iface), nullptr);
  ASSERT_TRUE(menu->scroll_area()->verticalScrollBar()->isVisible());
  const int counted = iface->childCount();
  ASSERT_EQ(counted, 2);
  menu->resize(1280, 1000);
  menu->go_back();  // the root page: six cards, no bar
  flush_deletions();
  ASSERT_FALSE(menu->scroll_area()->verticalScrollBar()->isVisible());
  EXPECT_EQ(iface->childCount(), 1);
  EXPECT_EQ(iface->child(counted - 1), nullptr);
  EXPECT_EQ(object_of(iface->child(0)), menu->scroll_area()->viewport());
}
