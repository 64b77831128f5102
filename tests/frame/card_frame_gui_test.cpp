/*
 * Checks helpers that the card frame builds on: label keys derived from field keys, table column
 * widths, the reading direction of table cells, and the chart window. The first three are checked
 * by plain calls, with a small subclass opening the cell delegate's protected step. The chart
 * window is really opened, then followed through closing until its deletion has run.
 */
#include <QApplication>
#include <QMainWindow>
#include <QPointer>
#include <QTableWidget>
#include <gtest/gtest.h>

#include "frame/card_frame_gui.h"
#include "frame/chart_window_gui.h"
#include "frame/fitted_columns_gui.h"
#include "frame/text_direction_gui.h"
#include "plot/figure_canvas_gui.h"
#include "support/qt_printers.h"

using namespace corvalen;

// The card frame's own pieces; the frame itself is walked through its three windows' tests.

TEST(CardFrame, LabelKeysByTheFramesRuleOrTheWholeKey) {
  // The first rule cuts the key at its underscore, so A_lr gives A_label; a key with no underscore
  // is used whole, and whole_key keeps sigma_all_cs intact.
  EXPECT_EQ(card_label_key("A_lr", CardLabels::before_underscore), "A_label");
  EXPECT_EQ(card_label_key("fpu", CardLabels::before_underscore), "fpu_label");
  EXPECT_EQ(card_label_key("sigma_all_cs", CardLabels::whole_key), "sigma_all_cs_label");
  EXPECT_EQ(card_field("C_sr", "6").spec().label_text_key(), "C_label");
  EXPECT_EQ(card_field("C_sr", "6").spec().default_text, "6");
}

TEST(FittedColumns, ContentsWhenTheyFitElseHeadersNarrowedAlikeNeverBelowTheirCells) {
  struct Case {
    const char* name;
    std::vector<int> cells, headers;
    int available;
    std::vector<int> expected;
  };
  // Second case: the cells fit but the headers need 630 of 400. The 80 header stays, and the other
  // two share the remaining 320 as 160 each. In the third, 160 would cut into cells 200 wide, so
  // that column keeps 200 and the last gets 400 - 80 - 200 = 120.
  const Case cases[] = {
      {"room for every header on one line", {40, 60}, {80, 120}, 300, {80, 120}},
      {"the long headers narrowed to one width", {40, 60, 50}, {80, 300, 250}, 400, {80, 160, 160}},
      {"never below a column's cells", {40, 200, 50}, {80, 300, 250}, 400, {80, 200, 120}},
      {"too narrow even for the cells: the narrowest headers, the table scrolls", {100, 100}, {300, 300}, 150,
       {100, 100}},
  };
  for (const Case& c : cases) EXPECT_EQ(fitted_widths(c.cells, c.headers, c.available), c.expected) << c.name;
}

namespace {
// Reads the style option the delegate hands the style for a cell.
class OpenCells : public LeftToRightCells {
 public:
  using LeftToRightCells::LeftToRightCells;
  // The table's direction goes in before initStyleOption runs, since the delegate decides from it
  // and the cell's text together.
  QStyleOptionViewItem option_of(const QModelIndex& index, Qt::LayoutDirection table_direction) const {
    QStyleOptionViewItem option;
    option.direction = table_direction;
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    initStyleOption(&option, index);
    return option;
  }
};
}  // namespace

TEST(TextDirection, NumbersReadLeftToRightInAPersianTableWordsStayRightToLeft) {
  QTableWidget table(1, 3);
  table.setItem(0, 0, new QTableWidgetItem("-2.74"));
  table.setItem(0, 1, new QTableWidgetItem(QString::fromUtf8("ممان اینرسی کل")));
  table.setItem(0, 2, new QTableWidgetItem("kN.m"));
  OpenCells cells;
  const QModelIndex number = table.model()->index(0, 0), words = table.model()->index(0, 1);
  const QStyleOptionViewItem n = cells.option_of(number, Qt::RightToLeft);
  EXPECT_EQ(n.direction, Qt::LeftToRight);
  // It keeps the side a leading alignment gives it in a right-to-left table.
  EXPECT_EQ(n.displayAlignment & Qt::AlignHorizontal_Mask, Qt::AlignRight | Qt::AlignAbsolute);
  EXPECT_EQ(cells.option_of(words, Qt::RightToLeft).direction, Qt::RightToLeft);
  EXPECT_EQ(cells.option_of(table.model()->index(0, 2), Qt::RightToLeft).direction, Qt::LeftToRight);
  EXPECT_EQ(cells.option_of(number, Qt::LeftToRight).displayAlignment & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
  // Latin letters beside Persian ones do not change the answer, while Greek and Latin alone count
  // as left to right.
  EXPECT_TRUE(has_right_to_left_letters(QString::fromUtf8("تنش LR (MPa)")));
  EXPECT_FALSE(has_right_to_left_letters(QString::fromUtf8("σ_ti (MPa)")));
}

TEST(ChartWindowShell, OpenedNonModalOnItsFigureAndDeletedWhenClosed) {
  QMainWindow owner;
  plot::Figure figure(10, 10);
  figure.add_axes().plot({0, 1}, {0, 2}, {}, "line");
  QPointer<ChartWindow> chart =
      ChartWindow::open(&owner, Language::en, "نمودارها", "Charts", QRect(100, 100, 1000, 900), figure);
  ASSERT_TRUE(chart);
  EXPECT_TRUE(chart->isVisible());
  EXPECT_FALSE(chart->isModal());
  EXPECT_EQ(chart->parentWidget(), &owner);
  EXPECT_EQ(chart->windowTitle(), "Charts");
  EXPECT_EQ(chart->requested_geometry(), QRect(100, 100, 1000, 900));
  EXPECT_EQ(chart->canvas()->figure().axes[0].all<plot::Line>().front()->label, "line");
  EXPECT_EQ(chart->canvas()->sizeHint(), QSize(1000, 1000));
  chart->close();
  // Closing only posts the deletion, and no event loop runs here to deliver it, so it is flushed
  // by hand before the pointer is checked.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(chart.isNull());
}
