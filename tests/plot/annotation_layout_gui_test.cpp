#include <QApplication>
#include <gtest/gtest.h>
#include <memory>
#include <qwt_plot_canvas.h>
#include <qwt_scale_map.h>

#include "plot/annotation_placement.h"
#include "plot/axes_plot_gui.h"
#include "plot/figure_canvas_gui.h"
#include "plot/navigation_toolbar_gui.h"
#include "support/qt_printers.h"
#include "support/text_recorder.h"

using namespace corvalen::plot;
using corvalen::testing::TextRecorder;

namespace {

// The design diagrams' shape: two falling branches, a dashed line at mid-span, and six
// annotations a little right of and above or below their points, as the design plots put them.
Figure diagram(double top, double middle, double rise) {
  Figure fig;
  Axes& a = fig.add_axes();
  const Stroke blue{QColor(0, 0, 255), 1.5, LineStyle::solid, 1.0};
  const double d = 0.45, at_d = top - (top - middle) * d / 3.0;
  a.plot({0, d, 3}, {top, at_d, middle}, blue);
  a.plot({3, 6 - d, 6}, {-middle, -at_d, -top}, blue);
  a.axvline(3, Stroke{QColor(0, 0, 255), 1.5, LineStyle::dashed, 1.0});
  const QString v = QStringLiteral("%1 = %2 kN");
  a.annotate(v.arg("Vu").arg(top, 0, 'f', 2), {0, top}, {0.1, top + rise});
  a.annotate(v.arg("Vu_d").arg(at_d, 0, 'f', 2), {d, at_d}, {d + 0.1, at_d + rise});
  a.annotate(v.arg("Vu_middle").arg(middle, 0, 'f', 2), {3, middle}, {3.1, middle + rise});
  a.annotate(v.arg("Vu_middle").arg(-middle, 0, 'f', 2), {3, -middle}, {3.1, -middle - rise});
  a.annotate(v.arg("Vu_d").arg(-at_d, 0, 'f', 2), {6 - d, -at_d}, {6.1 - d, -at_d - rise});
  a.annotate(v.arg("Vu").arg(-top, 0, 'f', 2), {6, -top}, {5.9, -top - rise});
  a.x.label = "Length (m)";
  a.y.label = "Shear Force (kN)";
  a.set_title("Shear Diagram");
  a.grid.shown = true;
  return fig;
}

// A canvas shown at `size` inside a plain window, with its navigation bar.
struct Shown {
  QWidget window;
  FigureCanvas* canvas = nullptr;
  NavigationToolbar* toolbar = nullptr;
  AxesPlot* plot() const { return qobject_cast<AxesPlot*>(canvas->plot(0)); }
};
std::unique_ptr<Shown> shown(const Figure& figure, QSize size = {640, 480}) {
  auto s = std::make_unique<Shown>();
  s->window.setAttribute(Qt::WA_DontShowOnScreen, true);
  s->canvas = new FigureCanvas(figure, &s->window);
  s->toolbar = new NavigationToolbar(s->canvas, &s->window);
  s->toolbar->hide();
  s->window.resize(size);
  s->canvas->resize(size);
  s->window.show();
  QApplication::processEvents();
  return s;
}

// The axes box in the window's pixels.
QRect axes_box(const Shown& s) {
  const QwtPlot* plot = s.canvas->plot(0);
  const QWidget* c = plot->canvas();
  return c->contentsRect().translated(c->mapTo(&s.window, QPoint(0, 0)));
}

// The curves and reference lines of the axes in canvas pixels, as they are drawn now.
std::vector<QLineF> drawn_lines(const AxesPlot& plot) {
  const QwtScaleMap xm = plot.canvasMap(QwtPlot::xBottom), ym = plot.canvasMap(QwtPlot::yLeft);
  const QRectF box = plot.canvas()->contentsRect();
  std::vector<QLineF> lines;
  for (const Item& item : plot.axes().items) {
    if (auto* l = std::get_if<Line>(&item)) {
      for (std::size_t i = 0; i + 1 < l->x.size(); ++i)
        lines.emplace_back(xm.transform(l->x[i]), ym.transform(l->y[i]), xm.transform(l->x[i + 1]),
                           ym.transform(l->y[i + 1]));
    } else if (auto* r = std::get_if<ReferenceLine>(&item)) {
      const double x = xm.transform(r->value);
      lines.emplace_back(x, box.top(), x, box.bottom());
    }
  }
  return lines;
}

}  // namespace

// Every annotation text of the diagrams lies inside the axes box, crosses none of the lines,
// covers no other annotation's text and has its arrow free of the other texts: at the figure's
// own size and in a larger window, for large values and for small ones raised far above them.
TEST(AnnotationLayout, TextsClearOfTheLinesAndOfEachOtherInsideTheBox) {
  struct Case {
    const char* name;
    Figure figure;
    QSize size;
  } cases[] = {
      {"stirrup design, default size", diagram(288, 36, 5), {640, 480}},
      {"torsion design shear, default size", diagram(78.6, 0, 5), {640, 480}},
      {"small values raised far", diagram(2.0, 0.3, 0.5), {640, 480}},
      {"stirrup design, enlarged window", diagram(288, 36, 5), {1000, 700}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto s = shown(c.figure, c.size);
    const AxesPlot& plot = *s->plot();
    const QRectF box = plot.canvas()->contentsRect();
    const std::vector<QRectF> texts = plot.annotation_boxes();
    const auto annotations = plot.axes().all<Annotation>();
    ASSERT_EQ(texts.size(), 6u);
    const std::vector<QLineF> lines = drawn_lines(plot);
    const QwtScaleMap xm = plot.canvasMap(QwtPlot::xBottom), ym = plot.canvasMap(QwtPlot::yLeft);
    for (std::size_t i = 0; i < texts.size(); ++i) {
      SCOPED_TRACE(annotations[i]->text.toStdString());
      EXPECT_TRUE(box.contains(texts[i])) << texts[i] << " in " << box;
      for (const QLineF& l : lines) EXPECT_FALSE(segment_crosses(l, texts[i])) << texts[i];
      const QPointF point(xm.transform(annotations[i]->point.x()), ym.transform(annotations[i]->point.y()));
      const QLineF arrow(arrow_start(texts[i], point), point);
      for (std::size_t j = 0; j < texts.size(); ++j) {
        if (j == i) continue;
        EXPECT_FALSE(texts[i].intersects(texts[j])) << texts[i] << " and " << texts[j];
        EXPECT_FALSE(segment_crosses(arrow, texts[j])) << "arrow over " << texts[j];
      }
    }
  }
}

// A zoom or a pan keeps the axes box where the home view has it, whatever the tick labels of
// the new view; the annotation texts are then cut off at the box, so those whose points left the
// view no longer stand in the margins. Home again, nothing is cut.
TEST(AnnotationLayout, ZoomAndPanKeepTheBoxAndCutTheAnnotationsToIt) {
  const auto s = shown(diagram(288, 36, 5));
  const QRect home = axes_box(*s);
  TextRecorder recorder(s->window.size());
  auto annotation_runs = [&] { return recorder.runs_with("Vu"); };

  recorder.render(&s->window);
  ASSERT_FALSE(annotation_runs().empty());
  for (const auto& run : annotation_runs()) EXPECT_FALSE(run.clipped) << run.text.toStdString();

  s->toolbar->zoom_to(0, QRectF(0.2, 200, 1.1, 95));  // around Vu_d, Vu just outside at the left
  EXPECT_TRUE(s->plot()->navigated());
  EXPECT_EQ(axes_box(*s), home);
  recorder.render(&s->window);
  ASSERT_FALSE(annotation_runs().empty());
  for (const auto& run : annotation_runs()) {
    EXPECT_TRUE(run.clipped) << run.text.toStdString();
    EXPECT_EQ(run.clip.toAlignedRect(), home) << run.text.toStdString();
  }

  std::vector<Ranges> panned = s->canvas->view();
  panned[0].x_min += 2.5;
  panned[0].x_max += 2.5;
  s->canvas->set_view(panned);
  EXPECT_EQ(axes_box(*s), home);

  s->toolbar->home();
  EXPECT_FALSE(s->plot()->navigated());
  EXPECT_EQ(axes_box(*s), home);
  recorder.render(&s->window);
  for (const auto& run : annotation_runs()) EXPECT_FALSE(run.clipped) << run.text.toStdString();
}

// Equal-aspect axes keep their box through a zoom to a rectangle of another shape: the rectangle
// is widened to the box's shape instead of the box shrinking to the rectangle's.
TEST(AnnotationLayout, EqualAspectZoomWidensTheViewNotTheBox) {
  Figure fig;
  Axes& a = fig.add_axes();
  a.equal_aspect = true;
  a.set_xlim(-50, 350);
  a.set_ylim(-50, 550);
  a.rectangle(0, 0, 300, 500, PatchStyle{named_color("lightgray"), Qt::black, 1, LineStyle::solid, 1});
  a.text({150, -20}, "b = 300.0");
  const auto s = shown(fig, {600, 600});
  const QRect home = axes_box(*s);
  s->toolbar->zoom_to(0, QRectF(0, 0, 300, 100));  // three times as wide as high
  EXPECT_EQ(axes_box(*s), home);
  const Ranges r = s->plot()->shown();
  EXPECT_NEAR((r.x_max - r.x_min) / (r.y_max - r.y_min), double(home.width()) / home.height(), 0.02);
  EXPECT_LE(r.x_min, 0.0);
  EXPECT_GE(r.x_max, 300.0);
}
