#include <QCursor>
#include <QGraphicsDropShadowEffect>
#include <QPropertyAnimation>
#include <QSignalSpy>

#include "launcher_fixture.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace {

// A card placed by a layout, as on a menu page.
struct PlacedCard {
  PlacedCard() {
    auto* layout = new QGridLayout(&host);
    layout->setContentsMargins(20, 20, 20, 20);
    card = new ClickableCard("cogs", "Moment Simple", "اجرا");
    layout->addWidget(card, 0, 0);
    layout->addWidget(new QWidget, 0, 1);
    host.resize(700, 400);
    host.show();
    QCoreApplication::processEvents();
  }
  void enter() {
    QEvent event(QEvent::Enter);
    QCoreApplication::sendEvent(card, &event);
  }
  void leave() {
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(card, &event);
  }
  bool settle() {
    return wait_until([&] { return card->animation()->state() == QAbstractAnimation::Stopped; });
  }
  QWidget host;
  ClickableCard* card;
};

}  // namespace

TEST(ClickableCard, BuiltAsACard) {
  ClickableCard card("folder-open", "02-Mn-Simple", "باز کردن");
  EXPECT_EQ(card.objectName(), "cardFrame");
  EXPECT_EQ(card.minimumSize(), QSize(220, 190));
  EXPECT_EQ(card.cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(card.layout()->contentsMargins(), QMargins(15, 15, 15, 15));
  EXPECT_EQ(card.layout()->spacing(), 10);
  EXPECT_EQ(card.title_label()->objectName(), "cardTitleLabel");
  EXPECT_EQ(card.title_label()->text(), "02-Mn-Simple");
  EXPECT_TRUE(card.title_label()->wordWrap());
  EXPECT_EQ(card.button()->objectName(), "runButton");
  EXPECT_EQ(card.button()->text(), "باز کردن");
  EXPECT_EQ(card.icon_label()->pixmap(Qt::ReturnByValue).size(), QSize(50, 50));
  // top to bottom: icon, stretch, title, stretch, button
  EXPECT_EQ(card.layout()->itemAt(0)->widget(), card.icon_label());
  EXPECT_NE(card.layout()->itemAt(1)->spacerItem(), nullptr);
  EXPECT_EQ(card.layout()->itemAt(2)->widget(), card.title_label());
  EXPECT_NE(card.layout()->itemAt(3)->spacerItem(), nullptr);
  EXPECT_EQ(card.layout()->itemAt(4)->widget(), card.button());

  auto* shadow = qobject_cast<QGraphicsDropShadowEffect*>(card.graphicsEffect());
  ASSERT_NE(shadow, nullptr);
  EXPECT_EQ(shadow->blurRadius(), 30);
  EXPECT_EQ(shadow->color(), QColor(0, 0, 0, 80));
  EXPECT_EQ(shadow->offset(), QPointF(0, 5));
  EXPECT_EQ(card.animation()->duration(), 200);
  EXPECT_EQ(card.animation()->easingCurve().type(), QEasingCurve::InOutCubic);
  EXPECT_EQ(card.animation()->propertyName(), "geometry");
}

TEST(ClickableCard, PressOnTheCardOrItsButtonEmitsClicked) {
  PlacedCard placed;
  QSignalSpy clicked(placed.card, &ClickableCard::clicked);
  QTest::mouseClick(placed.card, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(clicked.count(), 1);
  QTest::mouseClick(placed.card, Qt::RightButton, {}, QPoint(10, 10));
  EXPECT_EQ(clicked.count(), 1);
  QTest::mouseClick(placed.card->button(), Qt::LeftButton);
  EXPECT_EQ(clicked.count(), 2);  // once, not once for the button and once for the card
}

TEST(ClickableCard, HoverGrowsAndAlwaysReturnsToTheLayoutGeometry) {
  PlacedCard placed;
  const QRect resting = placed.card->geometry();
  ASSERT_TRUE(resting.isValid());

  placed.enter();
  ASSERT_TRUE(placed.settle());
  EXPECT_EQ(placed.card->geometry(), resting.adjusted(-5, -5, 5, 5));
  placed.leave();
  ASSERT_TRUE(placed.settle());
  EXPECT_EQ(placed.card->geometry(), resting);

  // the pointer leaves and comes back mid-animation, several times
  for (int i = 0; i < 3; ++i) {
    placed.enter();
    QTest::qWait(80);
    placed.leave();
    QTest::qWait(60);
  }
  placed.enter();
  QTest::qWait(50);
  EXPECT_EQ(placed.card->original_geometry(), resting);
  ASSERT_TRUE(placed.settle());
  EXPECT_EQ(placed.card->geometry(), resting.adjusted(-5, -5, 5, 5));
  placed.leave();
  ASSERT_TRUE(placed.settle());
  EXPECT_EQ(placed.card->geometry(), resting);
}

TEST(ClickableCard, FollowsTheLayoutWhileAtRest) {
  PlacedCard placed;
  placed.host.resize(900, 500);
  QCoreApplication::processEvents();
  const QRect resting = placed.card->geometry();
  placed.enter();
  placed.settle();
  placed.leave();
  placed.settle();
  EXPECT_EQ(placed.card->geometry(), resting);
}

// A page is laid out at a provisional size first and then at its own, so a card can be placed
// anew while the pointer is over it. Wherever it is placed last is where it rests: grown around
// that place while the pointer is there, and back to it exactly when the pointer leaves.
TEST(ClickableCard, APlacementUnderThePointerIsWhereTheCardRests) {
  struct Case {
    const char* name;
    QSize provisional, final;
    QPoint pointer;  // in the host, inside the provisional place
    bool grown_at_the_end;
  };
  const Case cases[] = {
      {"pointer over the new place too", {500, 300}, {900, 500}, {40, 40}, true},
      {"pointer left outside the new place", {900, 500}, {500, 300}, {400, 400}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QRect resting;  // where the layout places a card at rest at the final size
    {
      PlacedCard at_rest;
      at_rest.host.resize(c.final);
      QCoreApplication::processEvents();
      resting = at_rest.card->geometry();
    }
    PlacedCard placed;
    placed.host.resize(c.provisional);
    QCoreApplication::processEvents();
    QCursor::setPos(placed.host.mapToGlobal(c.pointer));
    ASSERT_TRUE(placed.card->geometry().contains(c.pointer));
    placed.enter();
    QTest::qWait(60);  // growing around the provisional place
    placed.host.resize(c.final);
    QCoreApplication::processEvents();
    ASSERT_TRUE(placed.settle());
    EXPECT_EQ(placed.card->original_geometry(), resting);
    EXPECT_EQ(placed.card->geometry(), c.grown_at_the_end ? resting.adjusted(-5, -5, 5, 5) : resting);
    placed.leave();
    ASSERT_TRUE(placed.settle());
    EXPECT_EQ(placed.card->geometry(), resting);
  }
}
