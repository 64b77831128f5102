#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <gtest/gtest.h>

#include "launcher/top_bar_gui.h"
#include "support/calculator_screens_gui.h"
#include "support/recording_dialogs_gui.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace {

// The window's own area, in its coordinates.
QRect inside(const QWidget& window) { return QRect(QPoint(0, 0), window.size()); }

QRect rect_in(const QWidget* w, const QWidget& window) { return QRect(w->mapTo(&window, QPoint(0, 0)), w->size()); }

bool is_inner_part(const QWidget* w) {
  for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
    if (qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QTabBar*>(p) || qobject_cast<const QComboBox*>(p))
      return true;
  return false;
}

// A control as the user reaches it: its panel scrolled to the whole of it, as the scroll bars
// would (ensureWidgetVisible would show a line edit's cursor only).
void scroll_to(QWidget* control) {
  for (QWidget* p = control->parentWidget(); p; p = p->parentWidget())
    if (auto* area = qobject_cast<QScrollArea*>(p)) {
      const QPoint centre = control->mapTo(area->widget(), control->rect().center());
      area->ensureVisible(centre.x(), centre.y(), control->width() / 2 + 1, control->height() / 2 + 1);
      return;
    }
}

// The part of a control the user can see: inside every viewport it lies in.
QRect visible_part(const QWidget* control, const QWidget& window) {
  QRect seen = rect_in(control, window);
  for (const QWidget* p = control->parentWidget(); p && p != &window; p = p->parentWidget())
    if (qobject_cast<const QAbstractScrollArea*>(p->parentWidget()) &&
        static_cast<const QAbstractScrollArea*>(p->parentWidget())->viewport() == p)
      seen &= rect_in(p, window);
  return seen;
}

// Brings forward the tab a widget stands on (a results table on a tab of its own).
void show_tab_of(QWidget* w) {
  for (QWidget* page = w; page; page = page->parentWidget())
    for (QWidget* p = page->parentWidget(); p; p = p->parentWidget())
      if (auto* tabs = qobject_cast<QTabWidget*>(p)) {
        if (tabs->indexOf(page) >= 0) {
          tabs->setCurrentWidget(page);
          QApplication::processEvents();
        }
        break;
      }
}

std::vector<QWidget*> controls_of(QMainWindow& window) {
  std::vector<QWidget*> out;
  for (QWidget* w : window.findChildren<QWidget*>()) {
    const bool control = qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractButton*>(w);
    if (control && w->isVisibleTo(&window) && !is_inner_part(w)) out.push_back(w);
  }
  return out;
}

}  // namespace

using WindowFit = CalculatorScreens;

// Every registered window, in each of its languages, on the smallest screen the program is made
// for: it asks for no more than the screen's room, and shown maximized there its top bar, every
// input and button and its results table lie inside it, wholly in view once their panel is
// scrolled to them. Held again after a worked example filled its table.
TEST_F(WindowFit, EveryRegisteredWindowFitsTheSmallestScreen) {
  RecordingDialogs dialogs;
  ScreenStandIn stand_in(kSmallestScreen);
  const QSize room = room_of(kSmallestScreen).size();
  int windows = 0;
  for (const WindowRegistration& r : registered_windows()) {
    OpenedWindow opened(*menu, r, kSmallestScreen);
    QMainWindow& window = *opened.window;
    ++windows;
    for (int language = 0; language < language_count(window); ++language) {
      opened.choose(language);
      for (bool calculated : {false, true}) {
        if (calculated && !opened.calculate()) continue;
        const std::string where = entry_name(r).toStdString() + " language " + std::to_string(language) +
                                  (calculated ? " after Calculate" : " fresh");
        EXPECT_LE(window.sizeHint().width(), room.width()) << where;
        EXPECT_LE(window.sizeHint().height(), room.height()) << where;
        EXPECT_LE(window.minimumSizeHint().width(), room.width()) << where;
        EXPECT_LE(window.minimumSizeHint().height(), room.height()) << where;
        EXPECT_LE(window.minimumSize().width(), room.width()) << where;
        EXPECT_LE(window.minimumSize().height(), room.height()) << where;
        EXPECT_EQ(window.size(), room) << where << ": the window keeps the screen's room";

        const TopBar* bar = window.findChild<TopBar*>();
        ASSERT_NE(bar, nullptr) << where;
        EXPECT_TRUE(inside(window).contains(rect_in(bar, window))) << where << ": top bar";
        for (QWidget* control : controls_of(window)) {
          scroll_to(control);
          QApplication::processEvents();
          const QRect seen = visible_part(control, window);
          EXPECT_TRUE(inside(window).contains(rect_in(control, window)) && seen == rect_in(control, window))
              << where << ": " << control->metaObject()->className() << " " << control->objectName().toStdString()
              << " at " << rect_in(control, window).x() << "," << rect_in(control, window).y() << " "
              << control->width() << "x" << control->height() << ", seen " << seen.width() << "x" << seen.height();
        }
        auto* frame = opened.frame();
        ASSERT_NE(frame, nullptr) << where;
        QTableWidget* table = frame->results_table();
        show_tab_of(table);
        const QRect table_seen = visible_part(table->viewport(), window);
        EXPECT_TRUE(inside(window).contains(table_seen)) << where << ": results table";
        EXPECT_GE(table_seen.width(), 300) << where << ": results table";
        EXPECT_GE(table_seen.height(), 150) << where << ": results table";
      }
    }
  }
  EXPECT_GE(windows, 18);
}

// On a 1920 x 1080 screen every column of every results table is in view without scrolling
// sideways, after a worked example's Calculate, in each language.
TEST_F(WindowFit, EveryResultsColumnIsInViewOnAFullHdScreen) {
  RecordingDialogs dialogs;
  const QSize screen(1920, 1080);
  ScreenStandIn stand_in(screen);
  for (const WindowRegistration& r : registered_windows()) {
    OpenedWindow opened(*menu, r, screen);
    for (int language = 0; language < language_count(*opened.window); ++language) {
      opened.choose(language);
      opened.calculate();
      const std::string where = entry_name(r).toStdString() + " language " + std::to_string(language);
      QTableWidget* table = opened.frame()->results_table();
      int columns = 0;
      for (int c = 0; c < table->columnCount(); ++c) columns += table->columnWidth(c);
      EXPECT_LE(columns, table->viewport()->width()) << where;
      EXPECT_FALSE(table->horizontalScrollBar()->isVisible()) << where;
    }
  }
}
