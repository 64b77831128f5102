/*
 * Follows a calculator from the menu through its life: opening from a card or by run_program, the
 * top bar placed in it, each way of leaving it, and failures while it is built, shown or closed.
 * Small windows registered under catalog entries take the place of the real calculators and report
 * through static members what happened to them. The launcher hides the menu while a calculator is
 * open and brings it back once the calculator closes. Closed windows are destroyed later, so tests
 * flush deletions before they expect a pointer to be null.
 */
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>
#include <QVBoxLayout>
#include <optional>
#include <stdexcept>

#include "catalog/window_registry_gui.h"
#include "launcher/main_menu_texts.h"
#include "launcher/top_bar_gui.h"
#include "launcher_fixture.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace {

// The kind of layout decides where the bar goes: into a vertical layout as its first item, or
// above the whole content for the other two.
enum class Layout { vertical, horizontal, grid };

// A stand-in calculator: a central widget with one kind of layout and two fields, counting its
// own close requests.
class TestCalculator : public QMainWindow {
 public:
  explicit TestCalculator(Layout kind) {
    auto* central = new QWidget;
    // The launcher may put this widget under a new central widget; the name lets a test find it
    // there.
    central->setObjectName("calculatorContent");
    first = new QLineEdit(central);
    second = new QLineEdit(central);
    if (kind == Layout::vertical) {
      auto* layout = new QVBoxLayout(central);
      // Known margins give the placement test exact numbers for the bar's position and width.
      layout->setContentsMargins(12, 12, 12, 12);
      layout->addWidget(first);
      layout->addWidget(second);
    } else if (kind == Layout::horizontal) {
      auto* layout = new QHBoxLayout(central);
      layout->addWidget(first);
      layout->addWidget(second);
    } else {
      auto* layout = new QGridLayout(central);
      layout->addWidget(first, 0, 0);
      layout->addWidget(second, 1, 1);
    }
    setCentralWidget(central);
    ++built;
    last = this;
  }
  // The counters are shared by all windows of this type and outlive them, so the fixture sets them
  // to zero before each test.
  static inline int built = 0;
  static inline int own_closes = 0;
  // Names the window built most recently and turns null when that window is destroyed.
  static inline QPointer<TestCalculator> last;
  QLineEdit* first;
  QLineEdit* second;

 protected:
  void closeEvent(QCloseEvent* event) override {
    ++own_closes;
    // The base class accepts the event, so counting does not keep the window from closing.
    QMainWindow::closeEvent(event);
  }
};

// Building this window succeeds and the failure comes only when it is shown, by which time the
// launcher already holds a window it has to get rid of.
class ThrowsWhenShown : public QMainWindow {
 public:
  ThrowsWhenShown() { last = this; }
  static inline QPointer<ThrowsWhenShown> last;

 protected:
  void showEvent(QShowEvent*) override { throw std::runtime_error("show failed"); }
};

// Its close handler fails before the base class sees the event. The pointer to the last window
// shows whether it was destroyed all the same.
class ThrowsWhenClosed : public QMainWindow {
 public:
  ThrowsWhenClosed() { last = this; }
  static inline QPointer<ThrowsWhenClosed> last;

 protected:
  void closeEvent(QCloseEvent*) override { throw std::runtime_error("close failed"); }
};

// Finds a program by the name on its card, such as "Moment Simple", not by the name
// "Moment-Simple" used to register its window. The list is static, so the returned reference stays
// valid; an unknown name throws.
const CatalogProgram& entry(const QString& name) {
  static const std::vector<CatalogProgram> programs = catalog_programs();
  for (const CatalogProgram& program : programs)
    if (program.name == name) return program;
  throw std::logic_error("no entry");
}

WindowFactory calculator(Layout kind) {
  // The kind is captured by value, since the factory is called long after this function has
  // returned. Each call builds a new window.
  return [kind] { return new TestCalculator(kind); };
}

// The launcher's own console lines, apart from the platform's notes.
QStringList error_lines(const QString& console) {
  return console.split('\n').filter(QRegularExpression("^Error"));
}

TopBar* top_bar_of(QMainWindow* window) { return window->findChild<TopBar*>(); }

// The ways of leaving a calculator: the three buttons of the bar, closing the window itself, and
// the keyboard shortcut.
enum class Way { previous_menu, main_menu, close_program, close_window, ctrl_q };

void leave(QMainWindow* window, Way way) {
  TopBar* bar = top_bar_of(window);
  ASSERT_NE(bar, nullptr);
  switch (way) {
    case Way::previous_menu: QTest::mouseClick(bar->previous_button(), Qt::LeftButton); break;
    case Way::main_menu: QTest::mouseClick(bar->main_menu_button(), Qt::LeftButton); break;
    case Way::close_program: QTest::mouseClick(bar->close_button(), Qt::LeftButton); break;
    case Way::close_window: window->close(); break;
    case Way::ctrl_q:
      // Qt gives a shortcut only to the active window, and the platform may not have activated
      // this one.
      QApplication::setActiveWindow(window);
      QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
      break;
  }
}

}  // namespace

class RunProgram : public LauncherTest {
 protected:
  void SetUp() override {
    LauncherTest::SetUp();
    TestCalculator::built = 0;
    TestCalculator::own_closes = 0;
  }
  // As a member, the registration is in place before SetUp and outlasts TearDown, so it covers the
  // whole life of the menu.
  ScopedWindowRegistration moment{"Beam/02-Mn-Simple", "Moment-Simple", calculator(Layout::vertical)};
};

TEST_F(RunProgram, OpeningShowsTheCalculatorWithItsBarAndHidesTheMenu) {
  press_card(*menu, "Beam");
  press_card(*menu, "02-Mn-Simple");
  press_card(*menu, "Moment Simple");
  ASSERT_EQ(TestCalculator::built, 1);
  QMainWindow* window = TestCalculator::last;
  EXPECT_EQ(menu->active_windows(), std::vector<QMainWindow*>{window});
  EXPECT_TRUE(window->isVisible());
  // Tests one flag of the state, so other flags such as the active one may be set as well.
  EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
  EXPECT_FALSE(menu->isVisible());
  EXPECT_TRUE(dialogs.messages.empty());

  TopBar* bar = top_bar_of(window);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->objectName(), "TopBar");
  EXPECT_EQ(bar->previous_button()->text(), "  Previous Menu");
  EXPECT_EQ(bar->main_menu_button()->text(), "  Main Menu");
  EXPECT_EQ(bar->close_button()->text(), "  Close Program");
  // the theme's 13 px bold font stands over the buttons' own
  EXPECT_EQ(bar->previous_button()->font().pixelSize(), 13);
  EXPECT_TRUE(bar->previous_button()->font().bold());
  EXPECT_EQ(bar->layout()->contentsMargins(), QMargins(10, 10, 10, 10));
  EXPECT_EQ(bar->layout()->spacing(), 10);
  for (QPushButton* b : {bar->previous_button(), bar->main_menu_button(), bar->close_button()})
    EXPECT_FALSE(b->icon().isNull());
  // right to left: Previous Menu at the right end, Close Program at the left end
  EXPECT_GT(bar->previous_button()->x(), bar->main_menu_button()->x());
  EXPECT_GT(bar->main_menu_button()->x(), bar->close_button()->x());
  // The order alone would also hold with all three buttons crowded at the right end; this one must
  // lie in the left half.
  EXPECT_LT(bar->close_button()->x(), bar->width() / 2);
}

// Opens one calculator for each kind of central layout. In every case the bar must be the first
// item of a vertical layout and the calculator's content must survive with its fields; the cases
// differ in whether that layout is the calculator's own or a new one around the content.
TEST_F(RunProgram, TopBarPlacementByCentralLayout) {
  ScopedWindowRegistration cracked{"Beam/07-Serviceability", "Section_I_crack_UnCrack",
                                   calculator(Layout::horizontal)};
  ScopedWindowRegistration footing{"Fundation/01-Wall Footings", "WallFoothing", calculator(Layout::grid)};
  struct Case {
    const char* entry;
    bool wrapped;
  };
  for (const Case c : {Case{"Moment Simple", false}, Case{"Section I crack UnCrack", true},
                       Case{"WallFoothing", true}}) {
    SCOPED_TRACE(c.entry);
    menu->run_program(entry(c.entry));
    TestCalculator* window = TestCalculator::last;
    ASSERT_NE(window, nullptr);
    TopBar* bar = top_bar_of(window);
    ASSERT_NE(bar, nullptr);
    QWidget* central = window->centralWidget();
    QLayout* layout = central->layout();
    ASSERT_NE(qobject_cast<QVBoxLayout*>(layout), nullptr);
    EXPECT_EQ(layout->itemAt(0)->widget(), bar);
    QWidget* content = window->findChild<QWidget*>("calculatorContent");
    ASSERT_NE(content, nullptr);  // kept, with its own layout and fields
    EXPECT_EQ(window->first->parentWidget(), content);
    EXPECT_EQ(window->second->parentWidget(), content);
    // A wrapped content widget still holds just its two fields. Otherwise the bar has joined them
    // in the same layout, which makes three.
    EXPECT_EQ(content->layout()->count(), c.wrapped ? 2 : 3);
    EXPECT_TRUE(window->first->isVisible());
    // The bar and the field may have different parents, so both are mapped to the window before
    // the field's top is compared with the bar's bottom edge.
    EXPECT_GE(window->first->mapTo(window, QPoint(0, 0)).y(), bar->mapTo(window, QPoint(0, 0)).y() + bar->height());
    if (c.wrapped) {
      EXPECT_NE(central, content);
      EXPECT_EQ(layout->itemAt(1)->widget(), content);
      EXPECT_EQ(bar->width(), central->width());  // the bar spans the whole width
    } else {
      EXPECT_EQ(central, content);
      // inserted as the first item, inside the layout's margins
      EXPECT_EQ(bar->x(), 12);
      // 24 is the layout's margin of 12 on the left and on the right.
      EXPECT_EQ(bar->width(), central->width() - 24);
    }
    window->close();
    // The window must be destroyed before the next case opens its own.
    flush_deletions();
  }
}

// Five ways out from two kinds of page make ten passes over one menu. Previous Menu, Close Program
// and closing the window lead to the folder page; Main Menu and Ctrl+Q lead to the root and cut
// the history back to it.
TEST_F(RunProgram, EveryWayOutReturnsToTheMenuOnce) {
  struct Case {
    Way way;
    const char* name;
    bool to_root;
  };
  const Case ways[] = {
      {Way::previous_menu, "Previous Menu", false}, {Way::close_program, "Close Program", false},
      {Way::close_window, "window closed", false},  {Way::main_menu, "Main Menu", true},
      {Way::ctrl_q, "Ctrl+Q", true},
  };
  for (const bool from_search : {false, true}) {
    for (const Case& way : ways) {
      SCOPED_TRACE(std::string(way.name) + (from_search ? " from a search page" : " from a folder page"));
      menu->go_to_main_menu();
      press_card(*menu, "Beam");
      press_card(*menu, "02-Mn-Simple");
      if (from_search) {
        menu->search_bar()->setText("moment");
        // The search is run by hand, and the timer stopped so that it does not run a second one
        // while the calculator is open.
        menu->search_timer()->stop();
        menu->perform_search();
      }
      // Taken before the calculator opens. On a search page this is still the folder history, as
      // searches do not join it.
      const QStringList history = stack_titles(*menu);
      press_card(*menu, "Moment Simple");
      QPointer<QMainWindow> window = TestCalculator::last.data();
      ASSERT_FALSE(window.isNull());
      ASSERT_FALSE(menu->isVisible());
      // The return to the menu has to set the direction back to right to left, which is checked
      // below.
      QApplication::setLayoutDirection(Qt::LeftToRight);  // as a calculator in English may do
      // Earlier passes have counted their closes as well; from here on only this window's count.
      TestCalculator::own_closes = 0;

      // Created after the pages on the way in were shown, so only the return to the menu is
      // counted.
      QSignalSpy shown(menu.get(), &MainMenu::page_shown);
      leave(window, way.way);
      flush_deletions();

      EXPECT_TRUE(window.isNull());  // destroyed
      EXPECT_TRUE(menu->active_windows().empty());
      EXPECT_EQ(TestCalculator::own_closes, 1);  // its own close handling ran once
      EXPECT_EQ(shown.count(), 1);               // one return to the menu
      EXPECT_TRUE(menu->isVisible());
      EXPECT_TRUE(menu->windowState() & Qt::WindowMaximized);
      EXPECT_EQ(QApplication::layoutDirection(), Qt::RightToLeft);
      EXPECT_EQ(menu->search_bar()->text(), from_search ? "moment" : "");
      if (way.to_root) {
        EXPECT_EQ(stack_titles(*menu), QStringList({"Main Menu"}));
        EXPECT_EQ(menu->page_title()->text(), "Main Menu");
        EXPECT_EQ(menu->back_button(), nullptr);
      } else {
        EXPECT_EQ(stack_titles(*menu), history);
        // This holds after a search too: the menu comes back on the folder page, although the
        // search field still shows "moment".
        EXPECT_EQ(menu->page_title()->text(), "02-Mn-Simple");
        EXPECT_NE(menu->back_button(), nullptr);
      }
      menu->search_bar()->clear();
      // Clearing the field has started the timer, and its search would replace a page in the next
      // pass.
      menu->search_timer()->stop();
    }
  }
}

// Notes whether the menu was visible at the moment a calculator's window was hidden.
class HideWatch : public QObject {
 public:
  HideWatch(QWidget* window, const QWidget* menu) : window_(window), menu_(menu) {
    window->installEventFilter(this);
  }
  // Empty until the window is first hidden, so a window never hidden differs from one hidden while
  // the menu was not visible.
  std::optional<bool> menu_visible_at_hide;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Only the first hide is noted; later ones, as during destruction, must not overwrite the
    // answer.
    if (watched == window_ && event->type() == QEvent::Hide && !menu_visible_at_hide)
      menu_visible_at_hide = menu_->isVisible();
    // Returning false lets the event go on to the window, which behaves as if it were not watched.
    return false;
  }

 private:
  QWidget* window_;
  const QWidget* menu_;
};

// The same ways out inside the running event loop, where closing the last visible window ends the
// program: the menu is back before the calculator's window goes, and the program runs on.
TEST_F(RunProgram, EveryWayOutKeepsTheProgramRunning) {
  // The test means something only with this setting on. Without it, closing the last window would
  // not end the loop and each way out would pass.
  ASSERT_TRUE(QGuiApplication::quitOnLastWindowClosed());
  const std::pair<Way, const char*> ways[] = {
      {Way::previous_menu, "Previous Menu"}, {Way::close_program, "Close Program"},
      {Way::close_window, "window closed"},  {Way::main_menu, "Main Menu"},
      {Way::ctrl_q, "Ctrl+Q"},
  };
  // An exit code other than 0, the code the loop returns when Qt quits after the last window has
  // closed.
  constexpr int still_running = 42;
  for (const auto& [way, name] : ways) {
    SCOPED_TRACE(name);
    menu->go_to_main_menu();
    press_card(*menu, "Beam");
    press_card(*menu, "02-Mn-Simple");
    press_card(*menu, "Moment Simple");
    QPointer<QMainWindow> window = TestCalculator::last.data();
    ASSERT_FALSE(window.isNull());
    ASSERT_FALSE(menu->isVisible());
    HideWatch watch(window, menu.get());

    // The zero timer fires once exec is running, so the window is left from inside the loop. The
    // capture way = way makes a copy because C++17 does not let a lambda capture a structured
    // binding directly.
    QTimer::singleShot(0, window, [&, way = way] {
      leave(window, way);
      // The delay gives a quit caused by the closed window time to end the loop first, with code
      // 0. If the program runs on, this exit ends it with 42.
      QTimer::singleShot(100, qApp, [] { QCoreApplication::exit(still_running); });
    });
    EXPECT_EQ(QCoreApplication::exec(), still_running);  // 0: the program ended
    EXPECT_EQ(watch.menu_visible_at_hide, std::optional<bool>(true));
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(menu->isVisible());
    EXPECT_TRUE(menu->active_windows().empty());
  }
}

// The second window is opened while the first is closed but not yet destroyed. The text "12" typed
// into the first must not appear in the second, and only the second may remain in the list of
// active windows.
TEST_F(RunProgram, OpeningTheSameEntryTwiceBuildsTwoWindows) {
  menu->run_program(entry("Moment Simple"));
  QPointer<TestCalculator> first = TestCalculator::last;
  first->first->setText("12");
  QTest::mouseClick(top_bar_of(first)->previous_button(), Qt::LeftButton);
  menu->run_program(entry("Moment Simple"));
  QPointer<TestCalculator> second = TestCalculator::last;
  flush_deletions();
  EXPECT_TRUE(first.isNull());
  ASSERT_FALSE(second.isNull());
  EXPECT_EQ(TestCalculator::built, 2);
  EXPECT_TRUE(second->first->text().isEmpty());
  EXPECT_EQ(menu->active_windows(), std::vector<QMainWindow*>{second.data()});
}

TEST_F(RunProgram, CompleteOnePlaceOpensTheStationShearWindow) {
  ScopedWindowRegistration station{"Beam/03-Shear Beam/Shear-Beam Station", "ShearBeamStation",
                                   calculator(Layout::vertical)};
  menu->run_program(entry("ShearBeamCompleteOnePlace"));
  // A count of one shows that a registered factory ran; a failed launch would leave it at zero and
  // record a message.
  EXPECT_EQ(TestCalculator::built, 1);
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(RunProgram, MissingFolderIsASystemError) {
  QTemporaryDir empty;
  // Replaces the fixture's folder with one that holds no program folders. The window is still
  // registered, so the missing folder alone must stop the launch.
  set_app_data_folder(empty.path());
  ConsoleCapture console;
  menu->run_program(entry("Moment Simple"));
  // The folder is checked before the factory is called, so no window was built.
  EXPECT_EQ(TestCalculator::built, 0);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].kind, MessageKind::critical);
  EXPECT_EQ(dialogs.messages[0].title, "System Error");
  EXPECT_EQ(dialogs.messages[0].text,
            "General Error: Program file not found: " + empty.path() + "/Beam/02-Mn-Simple");
  EXPECT_TRUE(menu->isVisible());
  EXPECT_TRUE(menu->active_windows().empty());
  // This error goes to the message box only, unlike the failures in the next test, which also
  // print a line.
  EXPECT_TRUE(error_lines(console.text()).isEmpty());
}

// The launch fails at three points: the factory throws, the factory returns null, or the window
// throws while it is shown. Each must give one console line and one message box with the same
// description, and leave the menu visible with no active window.
TEST_F(RunProgram, LaunchFailuresAreReportedAndTheMenuStays) {
  ScopedWindowRegistration throwing{"Beam/01-ElasticMoment", "BeamMoment_Crack",
                                    []() -> QMainWindow* { throw std::runtime_error("cannot build"); }};
  ScopedWindowRegistration shown_then_fails{"Beam/04-Torsion", "Torsion-Simple",
                                            [] { return new ThrowsWhenShown; }};
  // An entry whose window type yields no window, as one not built.
  ScopedWindowRegistration no_window{"Column/01-Compression-Pure", "Compression",
                                     []() -> QMainWindow* { return nullptr; }};
  struct Case {
    const char* entry;
    QString description;
  };
  const Case cases[] = {
      {"BeamMoment Crack", "cannot build"},
      {"Compression", "هیچ کلاسی با نام MainWindow یا کلاس UI دیگری در فایل پیدا نشد."},
      {"Torsion Simple", "show failed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    // Messages pile up in the recorder, and each case expects exactly one.
    dialogs.messages.clear();
    ConsoleCapture console;
    menu->run_program(entry(c.entry));
    // Reading the text also ends the capture, so output from the deletions below is not part of
    // it.
    const QString printed = console.text();
    flush_deletions();
    EXPECT_EQ(error_lines(printed), QStringList{"Error executing internal module: " + c.description});
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].kind, MessageKind::critical);
    EXPECT_EQ(dialogs.messages[0].title, "خطا در اجرای زیربرنامه");
    // Compared line by line; the empty entry is the blank line between the description and the
    // advice.
    EXPECT_EQ(dialogs.messages[0].text.split('\n'),
              QStringList({"خطا در لود کردن ماژول:", c.description, "",
                           "این خطا معمولاً به دلیل جا افتادن کتابخانهها در فایل exe است.",
                           "لطفاً فایل log یا کنسول را برای جزئیات بررسی کنید."}));
    EXPECT_TRUE(menu->isVisible());
    EXPECT_TRUE(menu->active_windows().empty());
  }
  EXPECT_TRUE(ThrowsWhenShown::last.isNull());  // shown, failed, and destroyed
}

TEST_F(RunProgram, ClosingTheMenuClosesAnOpenCalculator) {
  menu->run_program(entry("Moment Simple"));
  QPointer<QMainWindow> window = TestCalculator::last.data();
  QSignalSpy shown(menu.get(), &MainMenu::page_shown);
  // Opening the calculator has hidden the menu, so it is shown again to be closed as a visible
  // window.
  menu->show();
  menu->close();
  flush_deletions();
  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(shown.count(), 0);  // the menu is not brought back while it closes
  EXPECT_FALSE(menu->isVisible());
  EXPECT_TRUE(menu->active_windows().empty());
}

// Builds the bar without a parent or a menu, so the buttons show the font they set themselves.
// Inside a calculator the same buttons report 13 pixels. The empty arguments suffice because
// nothing is clicked.
TEST(TopBarButtons, OwnFontIsOpenSansElevenPointBold) {
  TopBar bar(nullptr, {}, {}, {});
  for (QPushButton* b : {bar.previous_button(), bar.main_menu_button(), bar.close_button()}) {
    EXPECT_EQ(b->font().family(), "Open Sans");
    EXPECT_EQ(b->font().pointSize(), 11);
    EXPECT_TRUE(b->font().bold());
  }
}

TEST_F(RunProgram, AWindowThatShowsItselfKeepsItsContentBelowTheBar) {
  ScopedWindowRegistration footing{"Fundation/01-Wall Footings", "WallFoothing", [] {
    auto* window = new TestCalculator(Layout::grid);
    // The window is already visible when the launcher receives it, so the bar and the wrapping are
    // added to a shown window, where newly added child widgets do not appear by themselves.
    window->show();
    return window;
  }};
  menu->run_program(entry("WallFoothing"));
  TestCalculator* window = TestCalculator::last;
  ASSERT_NE(window, nullptr);
  // Lets the pending show and layout events run before visibility is checked.
  QCoreApplication::processEvents();
  EXPECT_NE(top_bar_of(window), nullptr);
  EXPECT_TRUE(window->first->isVisible());
  EXPECT_TRUE(window->second->isVisible());
  window->close();
}

// The exception leaves the close event without the base class's handling. Even so the window must
// be destroyed and the menu must return to the folder page, with no message box.
TEST_F(RunProgram, AFailingCloseHandlerStillEndsTheCalculator) {
  ScopedWindowRegistration torsion{"Beam/04-Torsion", "Torsion-Simple", [] { return new ThrowsWhenClosed; }};
  press_card(*menu, "Beam");
  press_card(*menu, "04-Torsion");
  press_card(*menu, "Torsion Simple");
  ASSERT_FALSE(ThrowsWhenClosed::last.isNull());
  QTest::mouseClick(top_bar_of(ThrowsWhenClosed::last)->close_button(), Qt::LeftButton);
  flush_deletions();
  EXPECT_TRUE(ThrowsWhenClosed::last.isNull());
  EXPECT_TRUE(menu->isVisible());
  EXPECT_EQ(menu->page_title()->text(), "04-Torsion");
  EXPECT_TRUE(dialogs.messages.empty());
}
