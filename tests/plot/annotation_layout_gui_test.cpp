#include <QApplication>
#include <gtest/gtest.h>
#include <memory>
#include <qwt_plot_canvas.h>
#include <qwt_scale_map.h>

#include "plot/annotation_placement.h"
#include "support/qt_printers.h"
#include "support/shown_figure_gui.h"
#include "support/text_recorder.h"

using namespace corvalen::plot;
using corvalen::testing::design_diagram;
using corvalen::testing::ShownFigure;
using corvalen::testing::show_figure;
using corvalen::testing::TextRecorder;

namespace {

// The axes box in the window's pixels.
QRect axes_box(const ShownFigure& s) {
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
      {"stirrup design, default size", design_diagram(288, 36, 5), {640, 480}},
      {"torsion design shear, default size", design_diagram(78.6, 0, 5), {640, 480}},
      {"small values raised far", design_diagram(2.0, 0.3, 0.5), {640, 480}},
      {"stirrup design, enlarged window", design_diagram(288, 36, 5), {1000, 700}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto s = show_figure(c.figure, c.size);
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
  const auto s = show_figure(design_diagram(288, 36, 5));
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
  const auto s = show_figure(fig, {600, 600});
  const QRect home = axes_box(*s);
  s->toolbar->zoom_to(0, QRectF(0, 0, 300, 100));  // three times as wide as high
  EXPECT_EQ(axes_box(*s), home);
  const Ranges r = s->plot()->shown();
  EXPECT_NEAR((r.x_max - r.x_min) / (r.y_max - r.y_min), double(home.width()) / home.height(), 0.02);
  EXPECT_LE(r.x_min, 0.0);
  EXPECT_GE(r.x_max, 300.0);
}

// Stacked axes over one x keep every box, lined up, through a zoom on one of them, though the
// zoomed axes' tick labels take another width than the home view's.
TEST(AnnotationLayout, StackedAxesKeepTheirLinedUpBoxesThroughAZoom) {
  Figure fig(7, 7);
  fig.share_x = true;
  fig.subplots(3);
  fig.axes[0].plot({0, 10}, {700, 0});
  fig.axes[1].plot({0, 10}, {-2500, 800});
  fig.axes[2].plot({0, 10}, {0.5, 2.5});
  const auto s = show_figure(fig, {700, 700});
  auto boxes = [&] {
    std::vector<QRect> out;
    for (int i = 0; i < 3; ++i) {
      const QWidget* c = s->canvas->plot(i)->canvas();
      out.push_back(c->contentsRect().translated(c->mapTo(&s->window, QPoint(0, 0))));
    }
    return out;
  };
  const std::vector<QRect> home = boxes();
  EXPECT_EQ(home[0].left(), home[1].left());
  s->toolbar->zoom_to(1, QRectF(2, -12.5, 1.5, 10));  // ticks of one decimal against four digits
  EXPECT_EQ(boxes(), home);
  s->toolbar->home();
  EXPECT_EQ(boxes(), home);
}
