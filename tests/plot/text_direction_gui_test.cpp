#include <QApplication>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <memory>
#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_scale_draw.h>

#include "plot/figure_canvas_gui.h"
#include "support/qt_printers.h"
#include "support/shown_figure_gui.h"
#include "support/text_recorder.h"

using namespace corvalen::plot;
using corvalen::testing::TextRecorder;

namespace {

// Every kind of plot text, with numbers, a formula and Persian words among them.
Figure mixed_texts() {
  Figure fig;
  Axes& a = fig.add_axes();
  a.set_title(QString::fromUtf8("نمودار برش (Shear -1.5)"));
  a.x.label = "Length (m)";
  a.y.label = QString::fromUtf8("نیروی برشی (kN)");
  a.plot({0, 6}, {-300, 300}, Stroke{}, QString::fromUtf8("$\\phi V_c$ = -5.0 kN (ظرفیت)"))
      .label_format = TextFormat::math;
  a.show_legend(LegendPlace::lower_right);
  a.annotate("Vu = -288.00 kN", {5, 200}, {3.5, 250});
  a.text({1, -100}, QString::fromUtf8("عرض b = 300.0 mm"));
  return fig;
}

// The canvas inside a window laid out in `direction`, as the figure windows hold it, with the
// texts recorded as the window paints them.
struct Painted {
  std::unique_ptr<corvalen::testing::ShownFigure> shown;
  TextRecorder recorder{QSize(640, 480)};
  FigureCanvas* canvas() const { return shown->canvas; }
};
std::unique_ptr<Painted> painted(const Figure& figure, Qt::LayoutDirection direction) {
  QApplication::setLayoutDirection(direction);
  auto out = std::make_unique<Painted>();
  out->shown = corvalen::testing::show_figure(figure, {640, 480}, direction);
  // The legend is painted on the canvas; without its backing store it reaches the recorder.
  static_cast<QwtPlotCanvas*>(out->canvas()->plot(0)->canvas())
      ->setPaintAttribute(QwtPlotCanvas::BackingStore, false);
  out->recorder.render(&out->shown->window);
  QApplication::setLayoutDirection(Qt::LeftToRight);
  return out;
}

}  // namespace

// Under either direction of the window around it, each plot text appears in its written order:
// the runs of a line, read from left to right, give the text back. Right to left, the minus of
// "−300" stood after its digits and the Persian words before the rest, mirrored.
TEST(PlotTextDirection, EveryTextReadsLeftToRightAsWritten) {
  const char* texts[] = {
      "نمودار برش (Shear -1.5)",           // title, Persian first
      "−300",                              // negative tick
      "Length (m)",                        // axis label
      "Vu = -288.00 kN",                   // annotation
      "عرض b = 300.0 mm",                  // text with a number after Persian words
      "φ V" "c = -5.0 kN (ظرفیت)",         // legend: math with a subscript (its own run)
  };
  for (Qt::LayoutDirection direction : {Qt::RightToLeft, Qt::LeftToRight}) {
    SCOPED_TRACE(direction == Qt::RightToLeft ? "right to left" : "left to right");
    const auto p = painted(mixed_texts(), direction);
    for (const char* text : texts)
      EXPECT_FALSE(p->recorder.line_reading(QString::fromUtf8(text)).empty()) << text;
  }
}

// The tick texts themselves carry no marks: a plain "−100", set left to right when painted.
TEST(PlotTextDirection, TickLabelsReadMinusHundred) {
  const auto p = painted(mixed_texts(), Qt::RightToLeft);
  const QwtScaleDraw* ticks = p->canvas()->plot(0)->axisScaleDraw(QwtPlot::yLeft);
  EXPECT_EQ(ticks->label(-100).text(), QString::fromUtf8("−100"));
  EXPECT_EQ(ticks->label(0).text(), "0");
  EXPECT_EQ(ticks->label(2.5).text(), "2.5");
}

// The rich text handed to the renderer sets its own direction: a document built from it lays out
// left to right even when it starts with Persian words and the application runs right to left.
TEST(PlotTextDirection, RichTextLaysOutLeftToRightWhereverItStarts) {
  QApplication::setLayoutDirection(Qt::RightToLeft);
  struct Case {
    const char* text;
    TextFormat format;
  } cases[] = {
      {"نمودار تنش", TextFormat::plain},
      {"-100", TextFormat::plain},
      {"تنش <b>σ</b>", TextFormat::rich},
      {"تنش $\\sigma_{ti}$", TextFormat::math},
  };
  for (const Case& c : cases) {
    QTextDocument doc;
    doc.setHtml(rich_text(QString::fromUtf8(c.text), c.format));
    EXPECT_EQ(doc.begin().textDirection(), Qt::LeftToRight) << c.text;
  }
  EXPECT_EQ(rich_text("", TextFormat::plain), "");
  QApplication::setLayoutDirection(Qt::LeftToRight);
}
