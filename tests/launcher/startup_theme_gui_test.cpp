/*
 * Checks how the launcher looks when it starts, how its theme switches, what its two style sheets
 * and its embedded fonts hold, and how closing the menu ends the program. The StartUp tests drive
 * a live main menu, while the LauncherThemes and LauncherFonts tests read the sheets and the font
 * functions directly, without a window. Sheets are compared as whole texts or cut by parse() into
 * a lookup table, and icons are compared as rendered pixels. Theme and window state carry through
 * a test, so the order of steps inside it matters.
 */
#include <QFontDatabase>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollArea>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <map>

#include "frame/icon_font_gui.h"
#include "launcher/launcher_app_gui.h"
#include "launcher_fixture.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace {

// QIcon has no equality operator, so icons are drawn at one fixed size and compared as images.
// Both sides of a comparison must come through here, or a difference in size alone would make them
// unequal.
QImage picture(const QIcon& icon) { return icon.pixmap(QSize(32, 32)).toImage(); }

// selector -> property -> value, every selector of a comma list on its own
using Sheet = std::map<QString, std::map<QString, QString>>;

// Cuts the sheet at '}', then each block at its first '{', then the body at ';' and each
// declaration at its first ':'. For example "QWidget, QDialog { color: #E2E8F0; }" gives two
// entries, QWidget/color and QDialog/color, both with "#E2E8F0". It knows no CSS comments or
// quoting, so a ';' or '}' inside a value would split that value.
Sheet parse(const QString& sheet) {
  Sheet out;
  for (const QString& block : sheet.split('}', Qt::SkipEmptyParts)) {
    const int brace = block.indexOf('{');
    // The text after the last '}' is usually just a line end, which SkipEmptyParts keeps because
    // it is not empty; having no '{', it is dropped here.
    if (brace < 0) continue;
    const QStringList selectors = block.left(brace).split(',');
    for (const QString& declaration : block.mid(brace + 1).split(';', Qt::SkipEmptyParts)) {
      // The body starts after the brace, so the colon in a selector such as "QLineEdit:focus"
      // never reaches this search. Blank text after the last ';' has no colon and is skipped.
      const int colon = declaration.indexOf(':');
      if (colon < 0) continue;
      // simplified() also folds line breaks and runs of spaces inside a selector, so "#TopBar
      // QPushButton" is found however the sheet wraps it. When a selector sets a property twice,
      // the later value replaces the earlier one, as it does in a style sheet.
      for (const QString& selector : selectors)
        out[selector.simplified()][declaration.left(colon).trimmed()] = declaration.mid(colon + 1).trimmed();
    }
  }
  return out;
}

}  // namespace

using StartUp = LauncherTest;

TEST_F(StartUp, FreshStartIsDarkMaximizedAndRightToLeft) {
  // The direction belongs to the whole application. Setting the opposite one first means the
  // right-to-left check below cannot pass on a value left over from earlier.
  QApplication::setLayoutDirection(Qt::LeftToRight);
  prepare_launcher_application(*qApp);
  // Built after the direction is prepared, and never shown explicitly: the visible and maximized
  // checks below expect the menu to do that by itself.
  MainMenu fresh;
  QCoreApplication::processEvents();
  EXPECT_EQ(fresh.styleSheet(), DARK_STYLESHEET);
  EXPECT_EQ(fresh.windowTitle(), "Corvalen");
  EXPECT_EQ(fresh.current_theme(), "dark");
  EXPECT_TRUE(fresh.isVisible());
  // The window state is a set of flags, so one bit is tested; an extra flag such as WindowActive
  // must not fail the check.
  EXPECT_TRUE(fresh.windowState() & Qt::WindowMaximized);
  EXPECT_EQ(QApplication::layoutDirection(), Qt::RightToLeft);
  EXPECT_EQ(stack_titles(fresh), QStringList({"Main Menu"}));
  EXPECT_EQ(fresh.current_menu().second, "Main Menu");
  EXPECT_TRUE(fresh.active_windows().empty());
  EXPECT_EQ(fresh.page_title()->text(), "Main Menu");

  EXPECT_EQ(picture(fresh.theme_button()->icon()), picture(font_icon("sun", QColor("#FFFFFF"))));
  EXPECT_EQ(picture(fresh.info_button()->icon()), picture(font_icon("info-circle", QColor("#A0AEC0"))));
  EXPECT_EQ(fresh.theme_button()->objectName(), "headerButton");
  EXPECT_EQ(fresh.info_button()->objectName(), "headerButton");
  EXPECT_TRUE(fresh.theme_button()->text().isEmpty());
  EXPECT_EQ(fresh.theme_button()->toolTip(), "تغییر تم روشن/تاریک");
  EXPECT_EQ(fresh.info_button()->toolTip(), "ارتباط با ما و اطلاعات بیشتر");
  EXPECT_EQ(fresh.search_bar()->placeholderText(), "جستجوی برنامه...");
  EXPECT_EQ(fresh.search_bar()->width(), 450);
  // the spare width goes to the far end, so the field stands right beside the two buttons
  // (right to left: the info button at the right edge, then the theme button, then the field)
  EXPECT_GT(fresh.info_button()->x(), fresh.theme_button()->x());
  // Measures the gap from the field's right edge to the theme button's left edge. A field at x 600
  // with width 450 ends at 1050, so a button at 1065 gives 15, within the 30 allowed.
  EXPECT_LE(fresh.theme_button()->x() - (fresh.search_bar()->x() + fresh.search_bar()->width()), 30);

  auto* layout = qobject_cast<QVBoxLayout*>(fresh.centralWidget()->layout());
  // The cast gives null for any other kind of layout, and the test has to stop here before the
  // pointer is used.
  ASSERT_NE(layout, nullptr);
  EXPECT_EQ(layout->contentsMargins(), QMargins(50, 40, 50, 40));
  EXPECT_EQ(layout->spacing(), 25);
  EXPECT_EQ(fresh.scroll_layout()->contentsMargins(), QMargins(20, 20, 20, 20));
  EXPECT_EQ(fresh.scroll_layout()->spacing(), 15);
  EXPECT_TRUE(fresh.scroll_area()->widgetResizable());
  EXPECT_EQ(fresh.main_menu_shortcut()->key(), QKeySequence("Ctrl+Q"));
}

TEST_F(StartUp, ThemeToggleTable) {
  struct Row {
    // Total clicks since the start of the test, not clicks added by this row, so the rows must
    // stay in rising order.
    int presses;
    const QString* sheet;
    const char* theme;
    const char* icon;
    const char* colour;
  };
  const Row rows[] = {
      {0, &DARK_STYLESHEET, "dark", "sun", "#FFFFFF"},
      {1, &LIGHT_STYLESHEET, "light", "moon", "#1A202C"},
      {2, &DARK_STYLESHEET, "dark", "sun", "#FFFFFF"},
      {3, &LIGHT_STYLESHEET, "light", "moon", "#1A202C"},
  };
  // Taken before the first click, as the info icon is expected to stay the same under both themes.
  const QImage info = picture(menu->info_button()->icon());
  int pressed = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.presses);
    // Clicks only the difference from the previous row: row 0 clicks nothing, row 1 clicks once,
    // and row 2 clicks once more to reach two. The menu is shared by the rows, so each one starts
    // from the theme the last one left.
    while (pressed < row.presses) {
      QTest::mouseClick(menu->theme_button(), Qt::LeftButton);
      ++pressed;
    }
    EXPECT_EQ(menu->styleSheet(), *row.sheet);
    EXPECT_EQ(menu->current_theme(), row.theme);
    EXPECT_EQ(picture(menu->theme_button()->icon()), picture(font_icon(row.icon, QColor(row.colour))));
    EXPECT_EQ(menu->theme_button()->toolTip(), "تغییر تم روشن/تاریک");
    EXPECT_EQ(picture(menu->info_button()->icon()), info);
  }
}

// Looks at rendered pixels instead of the sheet text, so it also fails when a sheet is set but
// does not reach the window's background.
TEST_F(StartUp, ThemeShowsOnScreen) {
  menu->resize(1200, 800);
  // The point lies within the 50 by 40 margins of the central layout, where no button or card is
  // placed.
  const QPoint corner(5, 5);  // the window's own background
  EXPECT_EQ(menu->grab().toImage().pixelColor(corner), QColor("#1A202C"));
  menu->toggle_theme();
  EXPECT_EQ(menu->grab().toImage().pixelColor(corner), QColor("#F8FAFC"));
}

TEST(LauncherThemes, EveryValueOfTheThemeTable) {
  struct Row {
    const char* selector;
    const char* property;
    const char* dark;
    const char* light;  // nullptr: the same as dark
  };
  // Only the listed values are checked, so a property added to the sheets needs its own row here.
  // A null last column still checks the light sheet, against the dark value: the QLineEdit padding
  // must be "10px" in both.
  const Row rows[] = {
      {"QMainWindow", "background-color", "#1A202C", "#F8FAFC"},
      {"QWidget", "background-color", "#1A202C", "#F8FAFC"},
      {"QWidget", "color", "#E2E8F0", "#1A202C"},
      {"QWidget", "font-family", "\"Vazirmatn\", \"Open Sans\"", nullptr},
      {"QDialog", "background-color", "#1A202C", "#F8FAFC"},
      {"QDialog", "color", "#E2E8F0", "#1A202C"},
      {"QLineEdit", "background-color", "#2D3748", "#FFFFFF"},
      {"QLineEdit", "border", "1px solid #4A5568", "1px solid #CBD5E0"},
      {"QLineEdit", "color", "#E2E8F0", "#1A202C"},
      {"QLineEdit", "font-size", "14px", nullptr},
      {"QLineEdit", "font-weight", "500", nullptr},
      {"QLineEdit", "border-radius", "8px", nullptr},
      {"QLineEdit", "padding", "10px", nullptr},
      {"QLineEdit:focus", "border", "1px solid #3182CE", nullptr},
      {"QScrollArea", "border", "none", nullptr},
      {"QScrollArea", "background-color", "#1A202C", "#F8FAFC"},
      {"QScrollBar:vertical", "background", "#2D3748", "#E2E8F0"},
      {"QScrollBar:vertical", "width", "12px", nullptr},
      {"QScrollBar:vertical", "margin", "0px", nullptr},
      {"QScrollBar:vertical", "border-radius", "6px", nullptr},
      {"QScrollBar::handle:vertical", "background", "#4A5568", "#A0AEC0"},
      {"QScrollBar::handle:vertical", "min-height", "20px", nullptr},
      {"QScrollBar::handle:vertical", "border-radius", "6px", nullptr},
      {"QScrollBar::handle:vertical:hover", "background", "#718096", nullptr},
      {"QScrollBar::add-line:vertical", "height", "0px", nullptr},
      {"QScrollBar::sub-line:vertical", "height", "0px", nullptr},
      {"#TopBar QPushButton", "background-color", "#2D3748", "#E2E8F0"},
      {"#TopBar QPushButton", "color", "#A0AEC0", "#4A5568"},
      {"QPushButton#headerButton", "background-color", "#2D3748", "#E2E8F0"},
      {"QPushButton#headerButton", "color", "#A0AEC0", "#4A5568"},
      {"QPushButton#headerButton", "border", "none", nullptr},
      {"QPushButton#headerButton", "border-radius", "8px", nullptr},
      {"QPushButton#headerButton", "padding", "8px", nullptr},
      {"QPushButton#headerButton", "font-size", "13px", nullptr},
      {"QPushButton#headerButton", "font-weight", "bold", nullptr},
      {"QPushButton#headerButton", "text-align", "center", nullptr},
      {"#TopBar QPushButton", "font-size", "13px", nullptr},
      {"#TopBar QPushButton:hover", "background-color", "#4A5568", "#CBD5E0"},
      {"#TopBar QPushButton:hover", "color", "#FFFFFF", "#1A202C"},
      {"QPushButton#headerButton:hover", "background-color", "#4A5568", "#CBD5E0"},
      {"QPushButton#headerButton:hover", "color", "#FFFFFF", "#1A202C"},
      {"QPushButton#navButton", "background-color", "#2D3748", "#FFFFFF"},
      {"QPushButton#navButton", "color", "#A0AEC0", "#4A5568"},
      {"QPushButton#navButton", "border", "1px solid #4A5568", "1px solid #E2E8F0"},
      {"QPushButton#navButton", "border-radius", "8px", nullptr},
      {"QPushButton#navButton", "padding", "12px", nullptr},
      {"QPushButton#navButton", "font-size", "14px", nullptr},
      {"QPushButton#navButton", "font-weight", "bold", nullptr},
      {"QPushButton#navButton:hover", "background-color", "#4A5568", "#F7FAFC"},
      {"QPushButton#navButton:hover", "color", "#FFFFFF", "#1A202C"},
      {"QPushButton#navButton:hover", "border", "1px solid #3182CE", nullptr},
      {"QFrame#cardFrame", "background-color", "#2D3748", "#FFFFFF"},
      {"QFrame#cardFrame", "border", "1px solid #4A5568", "1px solid #E2E8F0"},
      {"QFrame#cardFrame", "border-radius", "12px", nullptr},
      {"QFrame#cardFrame:hover", "border", "1px solid #3182CE", nullptr},
      {"QLabel#cardTitleLabel", "color", "#E2E8F0", "#1A202C"},
      {"QLabel#cardTitleLabel", "font-size", "15px", nullptr},
      {"QLabel#cardTitleLabel", "font-weight", "600", nullptr},
      {"QLabel#cardTitleLabel", "background", "transparent", nullptr},
      {"QPushButton#runButton", "background-color", "#3182CE", nullptr},
      {"QPushButton#runButton", "color", "white", nullptr},
      {"QPushButton#runButton", "border", "none", nullptr},
      {"QPushButton#runButton", "border-radius", "8px", nullptr},
      {"QPushButton#runButton", "padding", "8px 16px", nullptr},
      {"QPushButton#runButton", "font-size", "13px", nullptr},
      {"QPushButton#runButton", "font-weight", "bold", nullptr},
      {"QPushButton#runButton:hover", "background-color", "#2B6CB0", nullptr},
      {"QLabel#menuTitle", "color", "#FFFFFF", "#1A202C"},
      {"QLabel#menuTitle", "font-size", "28px", nullptr},
      {"QLabel#menuTitle", "font-weight", "bold", nullptr},
      {"QMessageBox", "background-color", "#2D3748", "#FFFFFF"},
      {"QMessageBox QLabel", "background-color", "#2D3748", "#FFFFFF"},
      {"QMessageBox QLabel", "color", "#E2E8F0", "#1A202C"},
      {"QMessageBox QLabel", "font-size", "14px", nullptr},
      {"QMessageBox QPushButton", "background-color", "#3182CE", nullptr},
      {"QMessageBox QPushButton", "color", "white", nullptr},
      {"QMessageBox QPushButton", "font-weight", "bold", nullptr},
      {"QMessageBox QPushButton", "border", "none", nullptr},
      {"QMessageBox QPushButton", "border-radius", "8px", nullptr},
      {"QMessageBox QPushButton", "padding", "8px 16px", nullptr},
      {"QMessageBox QPushButton", "min-width", "80px", nullptr},
      {"QMessageBox QPushButton:hover", "background-color", "#2B6CB0", nullptr},
  };
  const Sheet dark = parse(DARK_STYLESHEET);
  const Sheet light = parse(LIGHT_STYLESHEET);
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.selector) + " " + row.property);
    // Returns a readable marker when the selector or the property is missing, so the failure
    // message tells which of the two it was and the end iterator is never dereferenced.
    const auto value = [&](const Sheet& sheet) {
      const auto rule = sheet.find(row.selector);
      if (rule == sheet.end()) return QStringLiteral("(no rule)");
      const auto it = rule->second.find(row.property);
      return it == rule->second.end() ? QStringLiteral("(no property)") : it->second;
    };
    EXPECT_EQ(value(dark), row.dark);
    EXPECT_EQ(value(light), row.light ? row.light : row.dark);
  }
}

TEST(LauncherThemes, SameSelectorsAndSizesOnlyColoursDiffer) {
  // Matches exactly six hex digits. The word boundary keeps it from taking the first six of an
  // eight-digit colour, and names such as #TopBar or #cardFrame do not match because of their
  // other letters.
  const QRegularExpression colour("#[0-9A-Fa-f]{6}\\b");
  // Copies, because replace() below edits a string in place.
  QString dark = DARK_STYLESHEET, light = LIGHT_STYLESHEET;
  EXPECT_FALSE(dark.contains('@'));
  EXPECT_FALSE(light.contains('@'));
  // Must come before the replacement, after which the two texts are expected to be equal.
  EXPECT_NE(dark, light);
  // With colours masked, "1px solid #4A5568" and "1px solid #CBD5E0" both become "1px solid
  // #colour". Everything else has to agree to the character, including spacing, rule order and
  // named colours such as white.
  EXPECT_EQ(dark.replace(colour, "#colour"), light.replace(colour, "#colour"));
}

TEST(LauncherFonts, EmbeddedFamiliesAndIcons) {
  const QStringList families = load_app_fonts();
  EXPECT_TRUE(families.contains("Vazirmatn"));
  EXPECT_TRUE(families.contains("Open Sans"));
  EXPECT_TRUE(families.contains("Font Awesome 5 Free"));
  EXPECT_EQ(load_app_fonts(), families);  // loading twice adds nothing
  for (const char* name : {"sun", "moon", "info-circle", "folder-open", "cogs", "arrow-left", "home", "times"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(has_font_icon(name));
    const QImage image = picture(font_icon(name, QColor("#3182CE")));
    int inked = 0, off_colour = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        // Counts fully opaque pixels only. The smoothed edges of a glyph are partly transparent,
        // and their stored colour can be rounded away from the requested one.
        if (c.alpha() == 255) {
          ++inked;
          if (c.rgb() != QColor("#3182CE").rgb()) ++off_colour;
        }
      }
    EXPECT_GT(inked, 60);  // a glyph, not an empty box outline
    EXPECT_EQ(off_colour, 0);
  }
  // Same colour, different names: this fails if every name were drawn as one and the same fallback
  // glyph.
  EXPECT_NE(picture(font_icon("sun", Qt::white)), picture(font_icon("moon", Qt::white)));
  EXPECT_TRUE(font_icon("no-such-icon", Qt::white).isNull());
  EXPECT_FALSE(has_font_icon("no-such-icon"));
}

TEST_F(StartUp, ClosingTheMenuEndsTheEventLoopWithZero) {
  // A zero timer fires once the event loop runs, so the close happens inside exec() and not before
  // it. With the menu as context object, the call is dropped if the menu is destroyed first.
  QTimer::singleShot(0, menu.get(), [this] { menu->close(); });
  QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(99); });  // still running: a fault
  // Blocks until something ends the loop. The result tells the cases apart: 0 for a normal quit
  // after the close, 99 when the five-second timer had to step in, which keeps a failure from
  // hanging the test run.
  EXPECT_EQ(QCoreApplication::exec(), 0);
  EXPECT_FALSE(menu->isVisible());
}
