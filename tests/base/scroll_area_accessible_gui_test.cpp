#include <QAccessible>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>

#include <gtest/gtest.h>

#include "base/scroll_area_accessible_gui.h"

using namespace corvalen;

// A screen reader counts a scroll area's children and asks for them one by one; in between a
// scroll bar may hide. Each ask then is answered, or answered with none, and never read past the
// list of children.

namespace {

// A scroll area whose content is taller than it while `tall`, so its vertical bar shows.
struct Area {
  Area() {
    area.resize(300, 200);
    area.setWidgetResizable(true);
    content = new QWidget;
    area.setWidget(content);
    area.show();
    set_tall(true);
  }
  void set_tall(bool tall) {
    content->setMinimumHeight(tall ? 800 : 10);
    QCoreApplication::processEvents();
  }
  QScrollArea area;
  QWidget* content;
};

QObject* object_of(QAccessibleInterface* iface) { return iface ? iface->object() : nullptr; }

}  // namespace

TEST(ScrollAreaAccessibility, AChildAskedPastTheEndIsNone) {
  install_scroll_area_accessibility();
  Area a;
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&a.area);
  ASSERT_NE(dynamic_cast<ScrollAreaAccessible*>(iface), nullptr);
  EXPECT_EQ(iface->role(), QAccessible::Client);

  // the viewport, then the vertical bar's container
  ASSERT_EQ(iface->childCount(), 2);
  EXPECT_EQ(object_of(iface->child(0)), a.area.viewport());
  EXPECT_EQ(object_of(iface->child(1)), a.area.verticalScrollBar()->parentWidget());
  EXPECT_EQ(iface->indexOfChild(iface->child(1)), 1);

  // the bar hides between the count and the ask
  a.set_tall(false);
  EXPECT_EQ(iface->childCount(), 1);
  for (const int index : {1, 2, 5, 1000, -1}) {
    SCOPED_TRACE(index);
    EXPECT_EQ(iface->child(index), nullptr);
  }
  EXPECT_EQ(object_of(iface->child(0)), a.area.viewport());
  const QPoint middle = a.area.viewport()->mapToGlobal(a.area.viewport()->rect().center());
  EXPECT_EQ(object_of(iface->childAt(middle.x(), middle.y())), a.area.viewport());
}

// Scroll areas with an interface of their own keep it: tables their cells, text editors their text.
TEST(ScrollAreaAccessibility, ViewsAndEditorsKeepTheirOwnInterfaces) {
  install_scroll_area_accessibility();
  QTableWidget table(3, 2);
  QPlainTextEdit editor;
  for (QWidget* w : {static_cast<QWidget*>(&table), static_cast<QWidget*>(&editor)}) {
    SCOPED_TRACE(w->metaObject()->className());
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(dynamic_cast<ScrollAreaAccessible*>(iface), nullptr);
  }
  EXPECT_NE(QAccessible::queryAccessibleInterface(&table)->tableInterface(), nullptr);
  EXPECT_NE(QAccessible::queryAccessibleInterface(&editor)->textInterface(), nullptr);
}
