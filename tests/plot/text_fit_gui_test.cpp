#include <QApplication>
#include <QDir>
#include <QLayout>
#include <gtest/gtest.h>
#include <memory>
#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_scale_map.h>
#include <qwt_text_label.h>

#include "plot/axes_plot_gui.h"
#include "plot/figure_canvas_gui.h"
#include "plot/layout_rules.h"
#include "plot/primitive_item_gui.h"
#include "support/qt_printers.h"

using namespace corvalen::plot;

namespace {

// A canvas laid out at the figure's size, as render_figure lays it out.
std::unique_ptr<FigureCanvas> shown(const Figure& figure) {
  auto canvas = std::make_unique<FigureCanvas>(figure);
  canvas->setAttribute(Qt::WA_DontShowOnScreen, true);
  canvas->resize(canvas->sizeHint());
  canvas->show();
  QApplication::sendPostedEvents();
  canvas->layout()->activate();
  QApplication::sendPostedEvents();
  canvas->to_image();
  return canvas;
}

// The axes box of one plot in the figure's pixels.
QRectF axes_box(const FigureCanvas& canvas, int index) {
  const QwtPlot* plot = canvas.plot(index);
  const QWidget* c = plot->canvas();
  return QRectF(c->contentsRect()).translated(c->geometry().topLeft() + plot->geometry().topLeft());
}

// What the texts, annotations and dimension arrows of every axes cover, in the figure's pixels,
// as the renderer draws them (annotations where their texts were placed).
std::vector<QRectF> drawn_rects(const FigureCanvas& canvas) {
  std::vector<QRectF> rects;
  for (int i = 0; i < canvas.plot_count(); ++i) {
    const auto* plot = qobject_cast<const AxesPlot*>(canvas.plot(i));
    const QWidget* c = plot->canvas();
    const QPointF origin = c->geometry().topLeft() + plot->geometry().topLeft();
    for (const DrawnExtent& e : plot->overlay_extents()) rects.push_back(e.rect.translated(origin));
  }
  return rects;
}

void expect_inside(const FigureCanvas& canvas, const std::vector<QRectF>& rects) {
  const QRectF figure(QPointF(0, 0), QSizeF(canvas.size()));
  ASSERT_FALSE(rects.empty());
  for (const QRectF& r : rects)
    EXPECT_TRUE(figure.contains(r)) << "drawn at " << r.left() << ", " << r.top() << " to "
                                    << r.right() << ", " << r.bottom();
}

void expect_limits_kept(const FigureCanvas& canvas) {
  for (int i = 0; i < canvas.plot_count(); ++i) {
    const Ranges home = figure_limits(canvas.figure())[static_cast<std::size_t>(i)];
    const QwtInterval x = canvas.plot(i)->axisInterval(QwtPlot::xBottom);
    const QwtInterval y = canvas.plot(i)->axisInterval(QwtPlot::yLeft);
    EXPECT_DOUBLE_EQ(x.minValue(), home.x_min);
    EXPECT_DOUBLE_EQ(x.maxValue(), home.x_max);
    EXPECT_DOUBLE_EQ(y.minValue(), home.y_min);
    EXPECT_DOUBLE_EQ(y.maxValue(), home.y_max);
  }
}

// A shear envelope over 6 m, as the design calculators draw it.
Figure envelope(bool tight) {
  Figure fig;
  fig.tight_layout = tight;
  Axes& a = fig.add_axes();
  a.plot({0, 0.45, 3}, {288, 250.2, 36});
  a.plot({3, 5.55, 6}, {-36, -250.2, -288});
  a.x.label = "Length (m)";
  a.y.label = "Shear Force (kN)";
  a.set_title("Shear Diagram");
  a.grid.shown = true;
  return fig;
}

}  // namespace

// A text placed at each end of the data, running outward: the margins make room for it.
TEST(TextFit, TextAtAnEndOfTheDataLiesInsideTheFigure) {
  struct Case {
    const char* name;
    QPointF at;
    HAlign h;
    VAlign v;
    double rotation;
  };
  const Case cases[] = {
      {"right end, running right", {5.9, -293}, HAlign::left, VAlign::bottom, 0},
      {"left end, running left", {0.1, 250}, HAlign::right, VAlign::center, 0},
      {"top, rising", {3, 300}, HAlign::center, VAlign::bottom, 0},
      {"bottom, hanging", {3, -300}, HAlign::center, VAlign::top, 0},
      {"top right, rotated", {6.1, 300}, HAlign::left, VAlign::bottom, 30},
  };
  for (bool tight : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (tight ? ", tight" : ", not tight"));
      Figure fig = envelope(tight);
      TextStyle style;
      style.halign = c.h;
      style.valign = c.v;
      style.rotation = c.rotation;
      style.size = 14;
      fig.axes[0].text(c.at, "Vu_d = -250.20 kN", style);
      const auto canvas = shown(fig);
      EXPECT_EQ(canvas->size(), QSize(640, 480));
      expect_inside(*canvas, drawn_rects(*canvas));
      expect_limits_kept(*canvas);
    }
  }
}

// The six annotations of the stirrup design's shear diagram, arrows and texts, all inside;
// texts in axes coordinates and with offsets are placed the same way.
TEST(TextFit, AnnotationsAndAxesTextsLieInsideTheFigure) {
  for (bool tight : {true, false}) {
    SCOPED_TRACE(tight ? "tight" : "not tight");
    Figure fig = envelope(tight);
    Axes& a = fig.axes[0];
    a.annotate("Vu = 288.00 kN", {0, 288}, {0.1, 293});
    a.annotate("Vu_d = 250.20 kN", {0.45, 250.2}, {0.55, 255.2});
    a.annotate("Vu_middle = 36.00 kN", {3, 36}, {3.1, 41});
    a.annotate("Vu_middle = -36.00 kN", {3, -36}, {3.1, -41});
    a.annotate("Vu_d = -250.20 kN", {5.55, -250.2}, {5.65, -255.2});
    a.annotate("Vu = -288.00 kN", {6, -288}, {5.9, -293});
    a.text({1.0, 1.02}, "a note above the box", TextStyle{}, Coords::axes).offset = {-4, 0};
    const auto canvas = shown(fig);
    expect_inside(*canvas, drawn_rects(*canvas));
    expect_limits_kept(*canvas);
  }
}

// Texts that fit leave the layout as it was, with or without the tight layout.
TEST(TextFit, TextsThatFitLeaveTheAxesBoxAlone) {
  for (bool tight : {true, false}) {
    SCOPED_TRACE(tight ? "tight" : "not tight");
    const Figure bare = envelope(tight);
    Figure with_texts = bare;
    with_texts.axes[0].annotate("Vu_middle = 36.00 kN", {3, 36}, {3.1, 41});
    with_texts.axes[0].text({1, -100}, "inside", TextStyle{});
    const auto a = shown(bare);
    const auto b = shown(with_texts);
    EXPECT_EQ(axes_box(*a, 0), axes_box(*b, 0));
  }
}

// Stacked axes over one x keep their boxes lined up when one of them makes room for a text.
TEST(TextFit, StackedAxesStayLinedUp) {
  Figure fig(6.4, 6.4);
  fig.tight_layout = true;
  fig.share_x = true;
  fig.subplots(2);
  fig.axes[0].plot({0, 6}, {0, 10});
  fig.axes[0].set_title("نمودار تنش (Stress)", 12, true);
  fig.axes[1].plot({0, 6}, {100, -300});
  fig.axes[1].text({6, -300}, "Tu_max = -41.85 kN.m", TextStyle{});
  const auto canvas = shown(fig);
  expect_inside(*canvas, drawn_rects(*canvas));
  EXPECT_DOUBLE_EQ(axes_box(*canvas, 0).left(), axes_box(*canvas, 1).left());
  EXPECT_DOUBLE_EQ(axes_box(*canvas, 0).right(), axes_box(*canvas, 1).right());
  expect_limits_kept(*canvas);
  // A plot drawn left to right whatever the direction around it.
  EXPECT_EQ(canvas->layoutDirection(), Qt::LeftToRight);
  const QString dir = QDir::temp().filePath("corvalen_plot_samples");
  QDir().mkpath(dir);
  EXPECT_TRUE(canvas->to_image().save(dir + "/stacked_text_fit.png"));
}

// Navigation keeps the box the home view fitted: a text panned far out of view asks for no
// further room, and the box neither grows nor shrinks with the view.
TEST(TextFit, PanningKeepsTheBoxTheHomeViewFitted) {
  Figure fig = envelope(true);
  fig.axes[0].text({5.9, -293}, "Vu = -288.00 kN", TextStyle{});
  const auto canvas = shown(fig);
  const QRectF fitted = axes_box(*canvas, 0);
  const auto bare = shown(envelope(true));
  EXPECT_LT(fitted.right(), axes_box(*bare, 0).right());
  for (const Ranges& view : {Ranges{-30, -20, -300, 300}, Ranges{5, 7, -320, -250}}) {
    canvas->set_view({view});
    EXPECT_EQ(axes_box(*canvas, 0), fitted);
  }
  canvas->set_view(canvas->home_view());
  EXPECT_EQ(axes_box(*canvas, 0), fitted);
}

// Small values with texts raised by a fixed amount, as the torsion diagram raises them by
// 0.5 kN·m: the texts rise past the title, and the figure makes room above it.
TEST(TextFit, TextsRaisedFarAboveSmallValues) {
  Figure fig;
  Axes& a = fig.add_axes();
  a.plot({0, 0.45, 1.1, 3}, {2, 1.7, 1.26, 0}, Stroke{Qt::red, 1.5, LineStyle::solid, 1});
  a.plot({3, 4.9, 5.55, 6}, {0, -1.26, -1.7, -2}, Stroke{Qt::red, 1.5, LineStyle::solid, 1});
  a.annotate("Tu_max = 2.00 kN.m", {0, 2}, {0.1, 2.5});
  a.annotate("Tu_d = 1.70 kN.m", {0.45, 1.7}, {0.55, 2.2});
  a.annotate("Tu_max = -2.00 kN.m", {6, -2}, {5.9, -2.5});
  a.x.label = "Length (m)";
  a.y.label = "Torsion Moment (kN.m)";
  a.set_title("Torsion Diagram");
  a.grid.shown = true;
  const auto canvas = shown(fig);
  const std::vector<QRectF> rects = drawn_rects(*canvas);
  expect_inside(*canvas, rects);
  expect_limits_kept(*canvas);
  const QRect title = canvas->plot(0)->titleLabel()->geometry();
  for (const QRectF& r : rects) EXPECT_GT(r.top(), title.bottom()) << r.left();
  const QString dir = QDir::temp().filePath("corvalen_plot_samples");
  QDir().mkpath(dir);
  EXPECT_TRUE(canvas->to_image().save(dir + "/raised_texts_fit.png"));
}
