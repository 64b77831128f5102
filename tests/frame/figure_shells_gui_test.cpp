#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolBar>
#include <gtest/gtest.h>
#include <qwt_plot.h>

#include "frame/chart_window_gui.h"
#include "frame/figure_dialog_gui.h"
#include "frame/figure_window_gui.h"
#include "frame/fullscreen_toggle_gui.h"
#include "frame/screen_fit_gui.h"
#include "plot/figure_canvas_gui.h"
#include "plot/navigation_toolbar_gui.h"
#include "support/qt_printers.h"
#include "support/recording_dialogs_gui.h"

using namespace corvalen;

namespace {

// A member of the dialog shell with one display option.
class OptionDialog : public FigureDialog {
 public:
  // The box is created and checked before its signal is connected and before the first redraw,
  // because describe reads it. So construction describes the figure once, and each later toggle
  // once more.
  OptionDialog(QWidget* owner, Language language)
      : FigureDialog(owner, language, "نمای مقطع", "Section View", plot::Figure(6, 6)) {
    option = new QCheckBox("Labels", this);
    option->setChecked(true);
    controls()->addWidget(option);
    connect(option, &QCheckBox::toggled, this, [this] { redraw(); });
    redraw();
  }
  QCheckBox* option;
  int describes = 0;

 protected:
  // Reached through redraw, and must build the whole figure again: with the box off no text is
  // added, so the old label is gone rather than hidden.
  void describe(plot::Figure& figure) override {
    ++describes;
    plot::Axes& a = figure.add_axes();
    a.plot({0, 1}, {0, 1});
    if (option->isChecked()) a.text({0.5, 0.5}, "label");
  }
};

std::vector<QWidget*> figure_windows() {
  std::vector<QWidget*> found;
  // Closed windows that still await deletion are top-level widgets too, so the visibility test
  // keeps them out of the count.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<FigureWindow*>(w) && w->isVisible()) found.push_back(w);
  return found;
}

}  // namespace

TEST(FigureDialogShell, ModalOwnedTitledByLanguageAndRedrawnByItsOptions) {
  QMainWindow owner;
  OptionDialog dialog(&owner, Language::en);
  dialog.show();
  EXPECT_TRUE(dialog.isModal());
  EXPECT_EQ(dialog.windowModality(), Qt::ApplicationModal);
  EXPECT_EQ(dialog.parentWidget(), &owner);
  EXPECT_EQ(dialog.windowTitle(), "Section View");
  EXPECT_EQ(dialog.findChildren<plot::NavigationToolbar*>().size(), 0);
  EXPECT_EQ(dialog.canvas()->figure().axes[0].all<plot::Text>().size(), 1u);
  dialog.option->setChecked(false);
  // One description from the constructor's redraw and one from unchecking the box.
  EXPECT_EQ(dialog.describes, 2);
  EXPECT_EQ(dialog.canvas()->figure().axes[0].all<plot::Text>().size(), 0u);
  OptionDialog persian(&owner, Language::fa);
  EXPECT_EQ(persian.windowTitle(), "نمای مقطع");
}

TEST(FullScreen, FlagFormRenamesTheButtonStateFormKeepsIt) {
  QDialog dialog;
  QPushButton button("Full Screen", &dialog);
  dialog.show();
  bool is_fullscreen = false;
  // The flag is passed in and flipped by the call; the form without a flag, used below, goes by
  // the window's own state and is given no button to rename.
  toggle_fullscreen(&dialog, is_fullscreen, &button);
  EXPECT_TRUE(is_fullscreen);
  EXPECT_TRUE(dialog.isFullScreen());
  EXPECT_EQ(button.text(), "Exit Full Screen");
  toggle_fullscreen(&dialog, is_fullscreen, &button);
  EXPECT_FALSE(is_fullscreen);
  EXPECT_FALSE(dialog.isFullScreen());
  EXPECT_EQ(button.text(), "Full Screen");

  QDialog other;
  QPushButton keep("Fullscreen", &other);
  other.show();
  toggle_fullscreen(&other);
  EXPECT_TRUE(other.isFullScreen());
  toggle_fullscreen(&other);
  EXPECT_FALSE(other.isFullScreen());
  EXPECT_EQ(keep.text(), "Fullscreen");
}

TEST(FigureWindowShell, NoOwnerOutlivesItsCalculatorAndEachPressOpensOne) {
  // Windows left by earlier tests would spoil the count of two below.
  for (QWidget* w : figure_windows()) w->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // On the heap so that it can be deleted midway while the figure windows live on.
  auto* calculator = new QMainWindow();
  calculator->show();
  QPointer<FigureWindow> first, second;
  auto press = [&] {
    auto* w = new FigureWindow(QSizeF(10, 2));
    w->axes().plot({0, 1}, {0, 1});
    w->show_figure();
    return w;
  };
  first = press();
  second = press();
  EXPECT_EQ(first->parentWidget(), nullptr);
  EXPECT_FALSE(first->isModal());
  EXPECT_NE(first->windowTitle(), second->windowTitle());
  EXPECT_TRUE(first->windowTitle().startsWith("Figure "));
  EXPECT_EQ(first->canvas()->sizeHint(), QSize(1000, 200));
  EXPECT_NE(first->toolbar(), nullptr);
  EXPECT_EQ(figure_windows().size(), 2u);

  int last_window_closed = 0;
  // The calculator is the connection's context, so deleting it drops the connection before the
  // captured counter goes out of scope.
  QObject::connect(qApp, &QGuiApplication::lastWindowClosed, calculator, [&] { ++last_window_closed; });
  calculator->close();
  EXPECT_EQ(last_window_closed, 0);  // the figure windows keep the program running
  delete calculator;
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // The pointers turn null if their windows are deleted, so this proves that neither went with the
  // calculator.
  ASSERT_TRUE(first && second);
  EXPECT_TRUE(first->isVisible());
  EXPECT_TRUE(second->isVisible());
  first->close();
  second->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(first.isNull());
}

// A figure window takes its figure's title; one without a title keeps the running number.
TEST(FigureWindowShell, TitledByItsFigure) {
  plot::Figure titled;
  titled.add_axes().set_title("Torsion Diagram");
  FigureWindow* diagram = FigureWindow::open(titled);
  EXPECT_EQ(diagram->windowTitle(), "Torsion Diagram");
  plot::Figure regions(10, 2);
  regions.add_axes().axis_hidden = true;
  FigureWindow* untitled = FigureWindow::open(regions);
  EXPECT_TRUE(untitled->windowTitle().startsWith("Figure ")) << untitled->windowTitle().toStdString();
  diagram->close();
  untitled->close();
}

// The toolbar follows the application's right-to-left direction, while the canvas and the plot in
// it stay left to right, so the x axis is not flipped.
TEST(FigureWindowShell, PlotNeverMirroredUnderRightToLeft) {
  QApplication::setLayoutDirection(Qt::RightToLeft);
  FigureWindow window;
  window.show_figure();
  EXPECT_EQ(window.toolbar()->layoutDirection(), Qt::RightToLeft);
  EXPECT_EQ(window.canvas()->layoutDirection(), Qt::LeftToRight);
  EXPECT_EQ(window.canvas()->plot(0)->layoutDirection(), Qt::LeftToRight);
  window.close();
  QApplication::setLayoutDirection(Qt::LeftToRight);
}

TEST(ChartWindowShell, NonModalOwnedToolbarAboveTheChart) {
  QMainWindow owner;
  auto* chart = new ChartWindow(&owner, Language::fa, "نمودارها", "Charts", QRect(100, 100, 1000, 900),
                                plot::Figure(10, 10));
  plot::Figure f = chart->blank_figure();
  f.subplots(2);
  f.axes[0].plot({0, 1}, {0, 2});
  f.axes[1].plot({0, 1}, {2, 0});
  chart->draw(f);
  chart->show();
  EXPECT_FALSE(chart->isModal());
  EXPECT_EQ(chart->parentWidget(), &owner);
  EXPECT_EQ(chart->windowTitle(), "نمودارها");
  EXPECT_EQ(chart->canvas()->plot_count(), 2);
  EXPECT_LT(chart->toolbar()->geometry().top(), chart->canvas()->geometry().top());
  QStringList actions;
  for (QAction* a : chart->toolbar()->actions())
    if (!a->isSeparator()) actions << a->text();
  EXPECT_EQ(actions, (QStringList{"Home", "Back", "Forward", "Pan", "Zoom", "Save"}));
  chart->close();
}

TEST(NavigationToolbar, ZoomBackForwardHome) {
  plot::FigureCanvas canvas;
  plot::Figure f;
  f.add_axes().plot({0, 10}, {0, 10});
  canvas.set_figure(f);
  canvas.resize(640, 480);
  plot::NavigationToolbar bar(&canvas);
  const auto home = canvas.view();
  EXPECT_FALSE(bar.back_action()->isEnabled());
  // The rectangle starts at 2 and is 3 wide, so x runs from 2 to 5. Going back returns to the home
  // view and keeps this one for forward.
  bar.zoom_to(0, QRectF(2, 2, 3, 3));
  EXPECT_DOUBLE_EQ(canvas.view()[0].x_min, 2);
  EXPECT_DOUBLE_EQ(canvas.plot(0)->axisInterval(QwtPlot::xBottom).maxValue(), 5);
  bar.back();
  EXPECT_DOUBLE_EQ(canvas.view()[0].x_min, home[0].x_min);
  EXPECT_TRUE(bar.forward_action()->isEnabled());
  bar.forward();
  EXPECT_DOUBLE_EQ(canvas.view()[0].x_min, 2);
  bar.home();
  EXPECT_DOUBLE_EQ(canvas.view()[0].x_max, home[0].x_max);
  bar.pan_action()->trigger();
  // The two modes exclude each other: switching zoom on must release pan.
  bar.zoom_action()->trigger();
  EXPECT_FALSE(bar.pan_action()->isChecked());
}

TEST(NavigationToolbar, SavesPngAndJpegAtTheCanvasSizeAndReportsAFailure) {
  corvalen::testing::RecordingDialogs recorder;
  QTemporaryDir dir;
  FigureWindow window;
  window.axes().plot({0, 1}, {0, 1});
  window.show_figure();
  // Lets pending layout and resize events run before the size is read.
  QApplication::processEvents();
  const QSize size = window.canvas()->size();
  EXPECT_EQ(size, QSize(640, 480));  // the figure's own size at 100 dpi
  // The four presses take these answers in turn. Both images must have the canvas's size, and
  // across all four presses just one message may appear, the one naming gif3.
  recorder.save_answers = {dir.filePath("f.png"), dir.filePath("f.jpg"), dir.filePath("f.gif3"), ""};
  for (int i = 0; i < 4; ++i) window.toolbar()->save_action()->trigger();
  EXPECT_EQ(QImage(dir.filePath("f.png")).size(), size);
  EXPECT_EQ(QImage(dir.filePath("f.jpg")).size(), size);
  ASSERT_EQ(recorder.messages.size(), 1u);
  EXPECT_EQ(recorder.messages[0].kind, MessageKind::critical);
  EXPECT_TRUE(recorder.messages[0].text.contains("gif3"));
  window.close();
}

TEST(NavigationToolbar, DraggingARectangleInZoomModeZoomsToIt) {
  FigureWindow window;
  window.axes().plot({0, 10}, {0, 10});
  window.show_figure();
  QApplication::processEvents();
  window.toolbar()->zoom_action()->trigger();
  // The mouse events go to the plot's inner canvas, whose coordinates the contents rectangle uses.
  QWidget* canvas = window.canvas()->plot(0)->canvas();
  const QRect box = canvas->contentsRect();
  const QPoint from = box.topLeft() + QPoint(box.width() / 4, box.height() / 4);
  const QPoint to = box.topLeft() + QPoint(box.width() / 2, box.height() / 2);
  // The buttons argument is what is still held after the event: left through the press and the
  // moves, none at the release.
  auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    QMouseEvent e(type, at, canvas->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(canvas, &e);
  };
  send(QEvent::MouseButtonPress, from, Qt::LeftButton);
  send(QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
  send(QEvent::MouseMove, to, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, to, Qt::NoButton);
  const plot::Ranges r = window.canvas()->view()[0];
  // The home view runs -0.5..10.5 both ways; the rectangle covers its second quarter.
  EXPECT_NEAR(r.x_min, -0.5 + 11 * 0.25, 0.2);
  // The right edge is -0.5 + 5.5 = 5 and the left one -0.5 + 2.75 = 2.25; the tolerance takes up
  // rounding to whole pixels.
  EXPECT_NEAR(r.x_max, -0.5 + 11 * 0.5, 0.2);
  // Screen y grows downwards, so the drag's upper start sets y_max, at 10.5 - 2.75 = 7.75.
  EXPECT_NEAR(r.y_max, 10.5 - 11 * 0.25, 0.2);
  EXPECT_TRUE(window.toolbar()->back_action()->isEnabled());
  window.close();
}

// On the smallest screen a figure window, a chart window and a figure dialog keep inside its room,
// whatever size their figure or their member asks for.
TEST(FigureShellsOnASmallScreen, KeepInsideTheScreensRoom) {
  const QRect before = corvalen::screen_stand_in();
  corvalen::set_screen_stand_in(QRect(QPoint(0, 0), corvalen::kSmallestScreen));
  const QRect room = corvalen::screen_room();
  corvalen::plot::Figure tall;
  // 16 × 12 inches at 100 dpi asks for 1600 × 1200 pixels.
  tall.width_inches = 16;
  tall.height_inches = 12;
  tall.add_axes();
  corvalen::FigureWindow* window = corvalen::FigureWindow::open(tall);
  EXPECT_LE(window->width(), room.width());
  EXPECT_LE(window->height(), room.height());
  window->close();
  // The chart is also asked to sit at (100, 100), so its place is checked as well as its size.
  corvalen::ChartWindow chart(nullptr, corvalen::Language::en, "fa", "en", QRect(100, 100, 1500, 900), tall);
  EXPECT_TRUE(room.contains(chart.geometry())) << chart.geometry().width() << "x" << chart.geometry().height();
  corvalen::set_screen_stand_in(before);
}
