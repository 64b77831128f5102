/*
 * Gives the launcher tests a menu over a temporary data folder, with helpers to press its cards,
 * read its pages and wait for its effects. The fixture lays out the folder and makes it current
 * before it builds the menu, and destroys the menu before it resets the folder. Replaced pages and
 * closed windows go by deferred deletion, so a test that counts widgets or expects one gone calls
 * flush_deletions first.
 */
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <cstdio>
#include <functional>
#include <memory>
#include <unistd.h>

#include "base/data_folder.h"
#include "catalog/data_folder_layout.h"
#include "frame/app_fonts_gui.h"
#include "launcher/clickable_card_gui.h"
#include "launcher/launcher_theme.h"
#include "launcher/main_menu_gui.h"
#include "support/qt_printers.h"
#include "support/recording_dialogs_gui.h"

namespace corvalen::testing {

// Destroys what was scheduled for destruction, as the event loop would.
inline void flush_deletions() {
  // A plain processEvents can leave deferred deletes waiting, so they are sent by type first.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

// Polls in steps of 10 ms and runs the event loop in between, so timers and animations move on. A
// condition that already holds returns at once, without handling events.
inline bool wait_until(const std::function<bool()>& done, int timeout_ms = 3000) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > timeout_ms) return false;
    QTest::qWait(10);
  }
  return true;
}

inline ClickableCard* find_card(const MainMenu& menu, const QString& title) {
  for (ClickableCard* card : menu.page_cards())
    if (card->title_label()->text() == title) return card;
  return nullptr;
}

inline QStringList card_titles(const MainMenu& menu) {
  QStringList out;
  for (ClickableCard* card : menu.page_cards()) out << card->title_label()->text();
  return out;
}

inline QStringList stack_titles(const MainMenu& menu) {
  QStringList out;
  for (const MainMenu::Page& page : menu.menu_stack()) out << page.second;
  return out;
}

// Presses a card of the page shown, as the user does.
inline void press_card(MainMenu& menu, const QString& title) {
  ClickableCard* card = find_card(menu, title);
  // This assertion returns from press_card only; the calling test goes on with the failure
  // recorded.
  ASSERT_NE(card, nullptr) << title.toStdString();
  QTest::mouseClick(card->button(), Qt::LeftButton);
}

// Collects what the program writes to the console (standard error) while it lives.
class ConsoleCapture {
 public:
  ConsoleCapture() {
    std::fflush(stderr);
    // The duplicate keeps the old target of standard error open, so that restore can point the
    // descriptor back to it.
    saved_ = dup(STDERR_FILENO);
    file_.open();
    dup2(file_.handle(), STDERR_FILENO);
  }
  ~ConsoleCapture() { restore(); }
  QString text() {
    // Reading ends the capture: what is written to standard error afterwards goes to the console
    // again.
    restore();
    QFile read(file_.fileName());
    read.open(QIODevice::ReadOnly);
    return QString::fromUtf8(read.readAll());
  }

 private:
  void restore() {
    // -1 marks a capture already ended, so the destructor does nothing after text() has restored
    // the console.
    if (saved_ < 0) return;
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
    saved_ = -1;
  }
  QTemporaryFile file_;
  int saved_ = -1;
};

// A launcher over a data folder of its own, with recorded message boxes.
class LauncherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(data_folder.isValid());
    ASSERT_TRUE(lay_out_data_folder(data_folder.path()).ok());
    set_app_data_folder(data_folder.path());
    load_app_fonts();
    menu = std::make_unique<MainMenu>();
  }
  void TearDown() override {
    menu.reset();
    flush_deletions();
    set_app_data_folder(QString());
    // The layout direction belongs to the whole application and would otherwise carry over into
    // the next test.
    QApplication::setLayoutDirection(Qt::LeftToRight);
  }

  QTemporaryDir data_folder;
  RecordingDialogs dialogs;
  std::unique_ptr<MainMenu> menu;
};

}  // namespace corvalen::testing
