/*
 * Checks which page the menu shows after each kind of move: pressing folder cards, going back or
 * home, searching, and opening a folder from search results. The menu keeps a history of folder
 * pages, and a search page is shown over it without joining it. Typing in the search field starts
 * a timer whose timeout runs the search; several tests stop that timer and call perform_search
 * themselves to avoid the wait. Old pages are destroyed later, so tests flush deletions before
 * they count widgets.
 */
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTimer>

#include "launcher/main_menu_texts.h"
#include "launcher_fixture.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace {

// One page of the table: the way to it and what must be found there. In 02-Mn-Simple folder_cards
// is 1 of 4, so TShape must open as a folder and the other three cards as programs.
struct PageCase {
  const char* name;
  QStringList path;  // folder cards pressed from the root page
  QString title;
  QStringList cards;
  int folder_cards;  // the first cards are folders, the rest programs
  // False only for the root page, which has nothing to go back to.
  bool navigation_row;
};

// The leading space is part of the button's text and takes part in the comparison.
const QString back_text = QStringLiteral(" بازگشت به منوی قبل");
const QString home_text = QStringLiteral(" بازگشت به منوی اصلی");

}  // namespace

using MainMenuPages = LauncherTest;

TEST_F(MainMenuPages, PageTable) {
  const PageCase cases[] = {
      {"root", {}, "Main Menu", {"Beam", "Column", "Fundation", "Pre-StressConcrete", "Slab", "Wall"}, 6, false},
      {"Beam", {"Beam"}, "Beam",
       {"01-ElasticMoment", "02-Mn-Simple", "03-Shear Beam", "04-Torsion", "05-development length",
        "06-Bar Splices-Overlap", "07-Serviceability"},
       7, true},
      {"02-Mn-Simple", {"Beam", "02-Mn-Simple"}, "02-Mn-Simple",
       {"TShape", "Beam As req", "Moment Simple", "Moment topBotBars"}, 1, true},
      {"Pre-StressConcrete", {"Pre-StressConcrete"}, "Pre-StressConcrete",
       {"01-Creep", "02-Shirnkage", "03-Ramberg-Osgood", "04-Relaxation of Prestressing Steel",
        "05-Beam-Bridge"},
       5, true},
  };
  for (const PageCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each path is pressed from the root page, while the case before has left the menu on a page
    // of its own.
    menu->go_to_main_menu();
    for (const QString& folder : c.path) press_card(*menu, folder);
    // The replaced pages' widgets live on until this runs, and the count of navigation buttons
    // below would include theirs.
    flush_deletions();

    ASSERT_NE(menu->page_title(), nullptr);
    EXPECT_EQ(menu->page_title()->text(), c.title);
    EXPECT_EQ(menu->page_title()->objectName(), "menuTitle");
    // Masking leaves only the horizontal part, so the vertical alignment is free.
    EXPECT_EQ(menu->page_title()->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    EXPECT_EQ(card_titles(*menu), c.cards);

    const auto& cards = menu->page_cards();
    for (int i = 0; i < static_cast<int>(cards.size()); ++i) {
      int row = -1, column = -1, row_span = 0, column_span = 0;
      menu->card_grid()->getItemPosition(menu->card_grid()->indexOf(cards[i]), &row, &column,
                                         &row_span, &column_span);
      // Rows hold four cards. On the Beam page the card with index 5 must lie in row 5 / 4 = 1 and
      // column 5 % 4 = 1.
      EXPECT_EQ(row, i / 4) << i;
      EXPECT_EQ(column, i % 4) << i;
      const QString title = c.cards[i];
      if (i < c.folder_cards) {
        EXPECT_EQ(cards[i]->toolTip(), "Open folder: " + title);
        EXPECT_EQ(cards[i]->button()->text(), "باز کردن");
      } else {
        EXPECT_EQ(cards[i]->toolTip(), "Run program: " + title + "\nType: Qt5");
        EXPECT_EQ(cards[i]->button()->text(), "اجرا");
      }
    }
    EXPECT_EQ(menu->card_grid()->spacing(), 30);

    // title, grid, stretch, and the navigation row where the history holds more than the root
    EXPECT_EQ(menu->scroll_layout()->count(), c.navigation_row ? 4 : 3);
    ASSERT_EQ(menu->back_button() != nullptr, c.navigation_row);
    if (c.navigation_row) {
      EXPECT_EQ(menu->back_button()->text(), back_text);
      EXPECT_EQ(menu->home_button()->text(), home_text);
      EXPECT_EQ(menu->back_button()->objectName(), "navButton");
      EXPECT_GE(menu->back_button()->minimumHeight(), 45);
      EXPECT_FALSE(menu->back_button()->icon().isNull());
    }
    // Counts through the whole menu and not just the current page, so a button left over from an
    // earlier page shows up here.
    EXPECT_EQ(menu->findChildren<QPushButton*>("navButton").size(), c.navigation_row ? 2 : 0);
  }
}

// The steps run one after another on the same menu, so each starts on the page the step before has
// left. Moving or removing one changes what the later steps must expect.
TEST_F(MainMenuPages, HistorySequences) {
  struct Step {
    const char* action;  // a folder card's title, "back", "home", "ctrl+q" or "search:<text>"
    QString page;
    QStringList history;
  };
  const QString search_moment = menu_texts::search_title("moment");
  const Step steps[] = {
      {"Beam", "Beam", {"Main Menu", "Beam"}},
      {"02-Mn-Simple", "02-Mn-Simple", {"Main Menu", "Beam", "02-Mn-Simple"}},
      {"back", "Beam", {"Main Menu", "Beam"}},
      {"back", "Main Menu", {"Main Menu"}},
      {"Beam", "Beam", {"Main Menu", "Beam"}},
      {"02-Mn-Simple", "02-Mn-Simple", {"Main Menu", "Beam", "02-Mn-Simple"}},
      {"home", "Main Menu", {"Main Menu"}},
      {"Slab", "Slab", {"Main Menu", "Slab"}},
      // a search page leaves the history alone; a folder opened from it joins the history
      {"search:tshape", menu_texts::search_title("tshape"), {"Main Menu", "Slab"}},
      {"TShape", "TShape", {"Main Menu", "Slab", "TShape"}},
      {"back", "Slab", {"Main Menu", "Slab"}},
      {"search:beam", menu_texts::search_title("beam"), {"Main Menu", "Slab"}},
      {"Beam", "Beam", {"Main Menu", "Slab", "Beam"}},
      {"02-Mn-Simple", "02-Mn-Simple", {"Main Menu", "Slab", "Beam", "02-Mn-Simple"}},
      // a folder already in the history cuts it back there
      {"search:slab", menu_texts::search_title("slab"), {"Main Menu", "Slab", "Beam", "02-Mn-Simple"}},
      {"Slab", "Slab", {"Main Menu", "Slab"}},
      {"back", "Main Menu", {"Main Menu"}},
      {"Column", "Column", {"Main Menu", "Column"}},
      {"ctrl+q", "Main Menu", {"Main Menu"}},
  };
  // Ctrl+Q is sent as a key press, and Qt runs a window's shortcut only while that window is
  // active.
  QApplication::setActiveWindow(menu.get());
  for (const Step& step : steps) {
    const QString action = QString::fromUtf8(step.action);
    SCOPED_TRACE(step.action);
    if (action == "back") {
      ASSERT_NE(menu->back_button(), nullptr);
      QTest::mouseClick(menu->back_button(), Qt::LeftButton);
    } else if (action == "home") {
      ASSERT_NE(menu->home_button(), nullptr);
      QTest::mouseClick(menu->home_button(), Qt::LeftButton);
    } else if (action == "ctrl+q") {
      QTest::keyClick(menu.get(), Qt::Key_Q, Qt::ControlModifier);
    } else if (action.startsWith("search:")) {
      // mid(7) drops the prefix, so "search:beam" puts "beam" in the field. The change starts the
      // timer; stopping it and calling perform_search runs the search now, and only once.
      menu->search_bar()->setText(action.mid(7));
      menu->search_timer()->stop();
      menu->perform_search();
      menu->search_bar()->clear();
      // Clearing the field is a text change too. Left running, the timer would search for the
      // empty text during a later step and replace the page under test.
      menu->search_timer()->stop();
    } else {
      press_card(*menu, action);
    }
    flush_deletions();
    EXPECT_EQ(menu->page_title()->text(), step.page);
    EXPECT_EQ(stack_titles(*menu), step.history);
    // After "search:tshape" the history holds two pages, yet no back button is expected, because a
    // search page has no navigation row.
    EXPECT_EQ(menu->back_button() != nullptr, step.history.size() > 1 && !menu->is_search_page());
  }
}

TEST_F(MainMenuPages, LeavingAPageLeavesNoNavigationButtonBehind) {
  press_card(*menu, "Beam");
  press_card(*menu, "02-Mn-Simple");
  // QPointer turns null when its widget is destroyed, so the old page's widgets can be checked
  // after the page has been left.
  QPointer<QPushButton> old_back = menu->back_button();
  QPointer<ClickableCard> old_card = menu->page_cards().front();
  QTest::mouseClick(menu->back_button(), Qt::LeftButton);  // the pressed button itself goes
  // The button is still handling its own click while its page is replaced. It must be hidden at
  // once but destroyed later, so the pointer can still be used here.
  EXPECT_FALSE(old_back->isVisible());
  QTest::mouseClick(menu->back_button(), Qt::LeftButton);
  flush_deletions();
  EXPECT_TRUE(old_back.isNull());
  EXPECT_TRUE(old_card.isNull());
  EXPECT_EQ(menu->page_title()->text(), "Main Menu");
  EXPECT_EQ(menu->scroll_layout()->count(), 3);
  EXPECT_TRUE(menu->findChildren<QPushButton*>("navButton").isEmpty());
  EXPECT_EQ(menu->findChildren<ClickableCard*>().size(), 6);
}

TEST_F(MainMenuPages, TypingRunsOneSearchAfterTheLastKeystroke) {
  // The spy is set up before the first key, so every timeout caused by the typing is counted.
  QSignalSpy searches(menu->search_timer(), &QTimer::timeout);
  QTest::keyClicks(menu->search_bar(), "shear");
  EXPECT_TRUE(menu->search_timer()->isActive());
  EXPECT_EQ(menu->search_timer()->interval(), 300);
  EXPECT_TRUE(menu->search_timer()->isSingleShot());
  EXPECT_EQ(menu->page_title()->text(), "Main Menu");  // nothing searched while typing
  ASSERT_TRUE(wait_until([&] { return !menu->search_timer()->isActive(); }));
  // The timer has stopped by now. Waiting 350 ms, longer than its interval of 300 ms, would let a
  // second run finish and raise the count to 2.
  QTest::qWait(350);
  EXPECT_EQ(searches.count(), 1);
  EXPECT_EQ(menu->page_title()->text(), menu_texts::search_title("shear"));
}

TEST_F(MainMenuPages, SearchResultsInOrder) {
  struct Case {
    QString text;
    QString title;
    QStringList cards;
  };
  const QStringList shear = {"03-Shear Beam", "Shear-Beam Station", "TorsionShear-CantileverBeam",
                             "TorsionShear-SideBeam", "03-Check Shear", "02-Shear-PunchSlab-TwoWay",
                             "02-Shear Wall", "ShearBeamStation", "ShearBeamStationPinnedSupport",
                             "ShearBeamCompleteOnePlace", "SHearSimple", "TorsionShearBeam Cantilever",
                             "TorsionShearBeam Side", "Shear Beam", "ShearWall"};
  // Upper and lower case give the same list. The leading blank counts: " shear" finds "03-Check
  // Shear" but not "03-Shear Beam", where a hyphen stands before the word. Empty text is no search
  // and brings back the folder page that was open.
  const Case cases[] = {
      {"shear", "نتایج جستجو: 'shear'", shear},
      {"SHEAR", "نتایج جستجو: 'SHEAR'", shear},
      {" shear", "نتایج جستجو: ' shear'", {"03-Check Shear"}},
      {"zzz", "نتایج جستجو: 'zzz'", {}},
      {"", "02-Mn-Simple", {"TShape", "Beam As req", "Moment Simple", "Moment topBotBars"}},
  };
  press_card(*menu, "Beam");
  press_card(*menu, "02-Mn-Simple");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    QSignalSpy shown(menu.get(), &MainMenu::page_shown);
    // Each text differs from the one before. Setting the same text again would emit no change,
    // start no timer and let the wait below run out.
    menu->search_bar()->setText(c.text);
    ASSERT_TRUE(shown.wait(2000));
    flush_deletions();
    EXPECT_EQ(menu->page_title()->text(), c.title);
    EXPECT_EQ(card_titles(*menu), c.cards);
    const bool search_page = !c.text.isEmpty();
    EXPECT_EQ(menu->is_search_page(), search_page);
    EXPECT_EQ(menu->back_button() != nullptr, !search_page);  // the folder page has its row back
    // However many searches have run, the history still ends at the folder opened before the loop.
    EXPECT_EQ(stack_titles(*menu), QStringList({"Main Menu", "Beam", "02-Mn-Simple"}));
    EXPECT_EQ(menu->current_menu().second, "02-Mn-Simple");
    EXPECT_EQ(menu->search_bar()->text(), c.text);
  }
}

TEST_F(MainMenuPages, SearchTitleShowsTheTextAsTyped) {
  // Called directly, the search needs neither the field nor the timer. With Qt's automatic text
  // format the label would take the tags for rich text and hide them, hence the check for plain
  // text.
  menu->filter_programs("<b>shear</b>");
  EXPECT_EQ(menu->page_title()->textFormat(), Qt::PlainText);
  EXPECT_EQ(menu->page_title()->text(), "نتایج جستجو: '<b>shear</b>'");
  EXPECT_TRUE(menu->page_cards().empty());
}

TEST_F(MainMenuPages, SearchFieldKeepsItsTextAcrossPages) {
  menu->search_bar()->setText("shape");
  menu->search_timer()->stop();
  menu->perform_search();
  // The card is pressed on the search page, so the page changes while the field still holds the
  // text that found it.
  press_card(*menu, "TShape");
  EXPECT_EQ(menu->search_bar()->text(), "shape");
  EXPECT_FALSE(menu->search_timer()->isActive());  // only a text change starts a search
  EXPECT_EQ(menu->page_title()->text(), "TShape");
}

TEST_F(MainMenuPages, AboutBoxIsAPlainCreditOfTheProgram) {
  QTest::mouseClick(menu->info_button(), Qt::LeftButton);
  // The fixture records message boxes, so the test can read the box here without anyone having to
  // close it.
  ASSERT_EQ(dialogs.messages.size(), 1u);
  const auto& box = dialogs.messages[0];
  EXPECT_EQ(box.title, "ارتباط با ما");
  EXPECT_TRUE(box.text.contains("Corvalen"));
  EXPECT_TRUE(box.text.contains("font-size:14px"));
  EXPECT_FALSE(box.text.contains("href"));
  EXPECT_FALSE(box.text.contains("http"));
}
