#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QStyle>
#include <gtest/gtest.h>
#include <memory>
#include <qwt_plot.h>

#include "plot/figure_canvas_gui.h"
#include "plot/navigation_toolbar_gui.h"
#include "support/qt_printers.h"
#include "support/shown_figure_gui.h"

using namespace corvalen::plot;

namespace {

QImage icon_image(const QIcon& icon) { return icon.pixmap(16, 16).toImage(); }

// Drags the mouse over the plot's canvas by `by` pixels from its middle.
void drag(QwtPlot* plot, QPoint by) {
  QWidget* canvas = plot->canvas();
  const QPoint from = canvas->contentsRect().center();
  auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    QMouseEvent e(type, at, canvas->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(canvas, &e);
  };
  send(QEvent::MouseButtonPress, from, Qt::LeftButton);
  send(QEvent::MouseMove, from + by / 2, Qt::LeftButton);
  send(QEvent::MouseMove, from + by, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, from + by, Qt::NoButton);
}

}  // namespace

// Back points left and Forward right in a right-to-left window too, as in a left-to-right one:
// the views they walk run left to right with the plot. The style turns its own Back and Forward
// icons round there.
TEST(NavigationToolbar, BackAndForwardArrowsPointTheWayTheyAct) {
  QStyle* style = QApplication::style();
  const QImage back = icon_image(style->standardIcon(QStyle::SP_ArrowBack));
  const QImage forward = icon_image(style->standardIcon(QStyle::SP_ArrowForward));
  QApplication::setLayoutDirection(Qt::RightToLeft);
  ASSERT_NE(icon_image(style->standardIcon(QStyle::SP_ArrowBack)), back);
  FigureCanvas canvas;
  NavigationToolbar bar(&canvas);
  EXPECT_EQ(bar.layoutDirection(), Qt::RightToLeft);
  EXPECT_EQ(icon_image(bar.back_action()->icon()), back);
  EXPECT_EQ(icon_image(bar.forward_action()->icon()), forward);
  QApplication::setLayoutDirection(Qt::LeftToRight);
}

// Panning moves the view by the drag and keeps its spans, on equal-aspect axes and on hidden
// axes as on plain ones; the view is kept in the history.
TEST(NavigationToolbar, PanMovesTheViewByTheDragOnEveryKindOfAxes) {
  struct Case {
    const char* name;
    bool equal_aspect;
    bool hidden;
  } cases[] = {{"plain", false, false}, {"equal aspect", true, false}, {"hidden axes", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Figure fig(6.4, 4.8);
    Axes& a = fig.add_axes();
    a.set_xlim(0, 6);
    a.set_ylim(0, 1);
    a.plot({0, 6}, {0, 1});
    a.equal_aspect = c.equal_aspect;
    a.axis_hidden = c.hidden;
    const auto w = corvalen::testing::show_figure(fig);
    w->toolbar->pan_action()->trigger();
    const Ranges before = w->canvas->view()[0];
    QwtPlot* plot = w->canvas->plot(0);
    const double units_per_px =
        (plot->axisInterval(QwtPlot::xBottom).width()) / plot->canvas()->contentsRect().width();
    drag(plot, QPoint(-100, 0));
    const Ranges after = w->canvas->view()[0];
    EXPECT_NEAR(after.x_min - before.x_min, 100 * units_per_px, 2 * units_per_px);
    EXPECT_NEAR(after.x_max - after.x_min, before.x_max - before.x_min, 1e-9);
    EXPECT_NEAR(after.y_max - after.y_min, before.y_max - before.y_min, 1e-9);
    EXPECT_TRUE(w->toolbar->back_action()->isEnabled());
  }
}
