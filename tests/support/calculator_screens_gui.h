#pragma once

#include <QApplication>
#include <QMainWindow>
#include <QRect>
#include <QSize>
#include <QString>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "catalog/window_registry_gui.h"
#include "frame/app_fonts_gui.h"
#include "frame/calculator_frame_gui.h"
#include "frame/screen_fit_gui.h"
#include "launcher/main_menu_gui.h"
#include "support/window_languages_gui.h"
#include "support/worked_examples_gui.h"

// Calculator windows as the launcher shows them on a real screen: the launcher's top bar above
// the content, right to left, maximized on a screen of a given size (the window manager's title
// bar taken off), for the tests that look at whole windows.
namespace corvalen::testing {

struct Screen {
  QSize size;
  const char* name;
};

inline const std::vector<Screen>& tested_screens() {
  static const std::vector<Screen> screens{{kSmallestScreen, "1366x768"}, {QSize(1920, 1080), "1920x1080"}};
  return screens;
}

// The content room of a screen of this size: what a maximized window gets.
inline QRect room_of(const QSize& screen) { return content_room(QRect(QPoint(0, 0), screen)); }

// Stands in for a screen of the given size while it lives (the offscreen platform has only one of
// 800 x 600), then restores what was there.
class ScreenStandIn {
 public:
  explicit ScreenStandIn(const QSize& screen) : before_(screen_stand_in()) {
    set_screen_stand_in(QRect(QPoint(0, 0), screen));
  }
  ~ScreenStandIn() { set_screen_stand_in(before_); }
  ScreenStandIn(const ScreenStandIn&) = delete;
  ScreenStandIn& operator=(const ScreenStandIn&) = delete;

 private:
  QRect before_;
};

inline QString entry_name(const WindowRegistration& r) { return r.folder_path + "/" + r.file_name; }
inline QString file_stem(const WindowRegistration& r) { return entry_name(r).replace('/', '_').replace(' ', '-'); }

// A registered window built as the launcher opens it: with the launcher's top bar, shown at the
// room a maximized window has on `screen`, right to left.
class OpenedWindow {
 public:
  OpenedWindow(MainMenu& menu, const WindowRegistration& r, const QSize& screen) : window(r.factory()) {
    menu.add_top_back_buttons(window.get());
    QApplication::setLayoutDirection(Qt::RightToLeft);
    window->setGeometry(room_of(screen));
    window->show();
    settle();
  }
  CalculatorFrame* frame() const { return dynamic_cast<CalculatorFrame*>(window.get()); }
  // Types the entry's worked example and presses Calculate (false: the entry has none).
  bool calculate() {
    const bool done = frame() && calculate_worked_example(*frame());
    settle();
    return done;
  }
  void choose(int language) {
    choose_language(*window, language);
    settle();
  }
  static void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
  }

  std::unique_ptr<QMainWindow> window;
};

// A launcher menu (for its top bar) over the program's own data folder, guide pictures included.
class CalculatorScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    load_app_fonts();
    menu = std::make_unique<MainMenu>();
    menu->hide();
  }
  void TearDown() override {
    menu.reset();
    OpenedWindow::settle();
    QApplication::setLayoutDirection(Qt::LeftToRight);
  }

  std::unique_ptr<MainMenu> menu;
};

}  // namespace corvalen::testing
