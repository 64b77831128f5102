#include <QPropertyAnimation>
#include <QScreen>

#include "launcher_fixture.h"

using namespace corvalen;
using namespace corvalen::testing;

// How the cards and the navigation buttons of a menu page sit: cards of one size on every page,
// back where the layout put them whatever the pointer did, and buttons whose icon and text go
// together.

namespace {

std::vector<QRect> card_places(const MainMenu& menu) {
  std::vector<QRect> out;
  for (const ClickableCard* card : menu.page_cards()) out.push_back(card->geometry());
  return out;
}

// Once the page's layout has run its passes and no card is animating.
bool cards_at_rest(const MainMenu& menu) {
  QTest::qWait(100);
  return wait_until([&] {
    for (const ClickableCard* card : menu.page_cards())
      if (card->animation()->state() != QAbstractAnimation::Stopped) return false;
    return true;
  });
}

// The columns of a picture's middle band holding ink (anything off the button's own fill), as
// runs [first, last].
std::vector<std::pair<int, int>> ink_runs(const QImage& picture) {
  const QColor fill = picture.pixelColor(picture.width() / 2, 3);
  std::vector<std::pair<int, int>> runs;
  for (int x = 4; x < picture.width() - 4; ++x) {
    bool inked = false;
    for (int y = picture.height() / 4; y < picture.height() * 3 / 4 && !inked; ++y) {
      const QColor c = picture.pixelColor(x, y);
      inked = std::abs(c.red() - fill.red()) + std::abs(c.green() - fill.green()) +
                  std::abs(c.blue() - fill.blue()) > 60;
    }
    if (!inked) continue;
    if (!runs.empty() && runs.back().second == x - 1)
      runs.back().second = x;
    else
      runs.emplace_back(x, x);
  }
  return runs;
}

}  // namespace

class MenuCardsLayout : public LauncherTest {
 protected:
  void SetUp() override {
    LauncherTest::SetUp();
    menu->showNormal();
    menu->resize(1280, 900);
    QTest::qWait(20);
  }
};

// One or two search results are cards of the size and in the places of the first cards of a
// full row, not cards stretched over the width or the height of the page.
TEST_F(MenuCardsLayout, ResultCardsKeepTheCardSize) {
  press_card(*menu, "Beam");  // seven cards: a full row and three
  QTest::qWait(20);
  const std::vector<QRect> full_row = card_places(*menu);
  ASSERT_EQ(full_row.size(), 7u);
  for (const auto& [text, count] : {std::pair{"moment simple", 1}, std::pair{"shear beam", 2},
                                    std::pair{"tshape", 4}}) {
    SCOPED_TRACE(text);
    menu->filter_programs(text);
    QTest::qWait(20);
    ASSERT_EQ(static_cast<int>(menu->page_cards().size()), count);
    EXPECT_EQ(card_places(*menu), std::vector<QRect>(full_row.begin(), full_row.begin() + count));
  }
}

TEST_F(MenuCardsLayout, NavigationButtonsKeepTheirIconBesideTheirText) {
  press_card(*menu, "Beam");
  QTest::qWait(20);
  for (QPushButton* button : {menu->back_button(), menu->home_button()}) {
    ASSERT_NE(button, nullptr);
    SCOPED_TRACE(button->text().toStdString());
    ASSERT_GT(button->width(), 400);  // half the row: room enough to drift apart
    const auto runs = ink_runs(button->grab().toImage());
    ASSERT_GE(runs.size(), 2u);  // the icon and the words
    int widest_gap = 0;
    for (std::size_t i = 1; i < runs.size(); ++i)
      widest_gap = std::max(widest_gap, runs[i].first - runs[i - 1].second - 1);
    EXPECT_LT(widest_gap, 20);  // icon, space and words in one group
    const int middle = (runs.front().first + runs.back().second) / 2;
    EXPECT_NEAR(middle, button->width() / 2, 12);  // the group centred
  }
}

// The pointer rests where a card of the next page comes to lie while that page is built; the
// card may grow around its place while the pointer stays, and rests exactly there once it goes.
TEST_F(MenuCardsLayout, ACardUnderThePointerWhenItsPageIsBuiltReturnsToItsPlace) {
  menu->showMaximized();  // as the menu is shown
  const QSize screen = menu->screen()->availableSize();
  ASSERT_TRUE(wait_until([&] { return menu->frameGeometry().size() == screen; }));
  QTest::mouseMove(menu.get(), QPoint(2, 2));
  find_card(*menu, "Wall")->button()->click();
  ASSERT_TRUE(cards_at_rest(*menu));
  const std::vector<QRect> resting = card_places(*menu);
  for (const QPoint pointer : {QPoint(560, 390), QPoint(610, 390), QPoint(660, 330)}) {
    SCOPED_TRACE(pointer.x() * 1000 + pointer.y());
    menu->go_back();
    QTest::mouseMove(menu.get(), pointer);
    QTest::qWait(20);
    find_card(*menu, "Wall")->button()->click();  // the pointer stays where it is
    ASSERT_TRUE(cards_at_rest(*menu));
    const std::vector<QRect> shown = card_places(*menu);
    ASSERT_EQ(shown.size(), resting.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
      EXPECT_TRUE(shown[i] == resting[i] || shown[i] == resting[i].adjusted(-5, -5, 5, 5))
          << i << ": " << ::testing::PrintToString(shown[i]);
      EXPECT_TRUE(menu->card_grid()->parentWidget()->rect().contains(shown[i]));  // not clipped
    }
    QTest::mouseMove(menu.get(), QPoint(2, 2));
    ASSERT_TRUE(cards_at_rest(*menu));
    EXPECT_EQ(card_places(*menu), resting);
  }
}
