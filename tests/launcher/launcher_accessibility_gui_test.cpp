/*
 * Checks the names a screen reader gets from the launcher, and that the top bar keeps its own
 * colours inside a calculator whose sheet paints buttons green. The first test reads names from
 * the menu's search field, header buttons and cards. The second opens a registered green window by
 * pressing cards, then reads names and one pixel from the bar placed in that window. Both start
 * from the menu the fixture has built.
 */
#include <QAccessible>
#include <QLineEdit>
#include <QVBoxLayout>

#include "catalog/window_registry_gui.h"
#include "launcher/main_menu_texts.h"
#include "launcher/top_bar_gui.h"
#include "launcher_fixture.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace {

// A widget without an accessible interface gives an empty string, so it fails the not-empty checks
// just as an unnamed widget does.
QString accessible_name(QWidget* widget) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
  return iface ? iface->text(QAccessible::Name) : QString();
}

// A calculator whose own sheet paints every button green, as the calculator frame does.
class GreenButtonsWindow : public QMainWindow {
 public:
  GreenButtonsWindow() {
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(new QLineEdit(central));
    setCentralWidget(central);
    setStyleSheet("QPushButton { background-color: #10B981; color: #FFFFFF; }");
  }
};

}  // namespace

using LauncherAccessibility = LauncherTest;

TEST_F(LauncherAccessibility, HeaderSearchAndCardsCarryNames) {
  menu->show();
  EXPECT_EQ(accessible_name(menu->findChild<QLineEdit*>()), menu_texts::search_placeholder);
  QStringList header_names;
  for (QPushButton* button : menu->findChildren<QPushButton*>())
    if (button->objectName() == "headerButton") header_names << accessible_name(button);
  // Both lists are sorted, so the order in which findChildren meets the buttons does not matter,
  // while a missing or extra header button still fails.
  header_names.sort();
  QStringList expected{menu_texts::info_tooltip, menu_texts::theme_tooltip};
  expected.sort();
  EXPECT_EQ(header_names, expected);
  for (ClickableCard* card : menu->page_cards()) {
    EXPECT_EQ(accessible_name(card), card->title_label()->text());
    EXPECT_FALSE(accessible_name(card->button()).isEmpty());
  }
}

TEST_F(LauncherAccessibility, TopBarKeepsTheLauncherLookInsideACalculator) {
  ScopedWindowRegistration green{"Beam/02-Mn-Simple", "Moment-Simple",
                                 [] { return new GreenButtonsWindow; }};
  press_card(*menu, "Beam");
  press_card(*menu, "02-Mn-Simple");
  press_card(*menu, "Moment Simple");
  ASSERT_EQ(menu->active_windows().size(), 1u);
  auto* bar = menu->active_windows().front()->findChild<TopBar*>();
  ASSERT_NE(bar, nullptr);
  for (QPushButton* b : {bar->previous_button(), bar->main_menu_button(), bar->close_button()})
    EXPECT_FALSE(accessible_name(b).trimmed().isEmpty());
  QPushButton* button = bar->previous_button();
  QApplication::processEvents();
  const QImage picture = button->grab().toImage();
  // The dark theme's bar button (#2D3748), not the calculator's green, at the button's middle edge.
  EXPECT_EQ(QColor(picture.pixel(3, picture.height() / 2)).name(), "#2d3748");
  // The window is closed and its deferred deletion run while the registration that built it is
  // still in scope.
  bar->close_button()->click();
  flush_deletions();
}
