/*
 * Checks the content of the interaction diagram, the section drawing and the point details without
 * rendering them. Fixed table rows are parsed into plot points, a figure is built from them, and
 * its lines, texts and legend are read back as plain data. The order in which items were added to
 * the axes matters, because many checks find them by index. The later tests cover reading a typed
 * section and the change of units in the details table.
 */
#include <gtest/gtest.h>

#include "Column/02-P-M/interaction/dialog_texts.h"
#include "Column/02-P-M/interaction/interaction_plot.h"
#include "Column/02-P-M/interaction/point_details.h"
#include "Column/02-P-M/interaction/section_view.h"
#include "support/qt_printers.h"

using namespace corvalen;
using namespace corvalen::interaction;

namespace {

// Rows as the kept results table holds them (Point, Pn, Mn, Φ, Pr, Mr, last cell).
const std::vector<QStringList> kRows = {
    {"A", "4351.90", "0.00", "0.52", "2262.99", "0.00", ""},
    {"B", "2988.72", "189.11", "0.65", "1942.67", "122.92", ""},
    {"C", "1481.29", "272.55", "0.65", "962.84", "177.16", ""},
    {"D", "629.20", "229.01", "0.90", "566.28", "206.11", ""},
    {"E", "-3.2e-05", "156.03", "0.90", "-2.9e-05", "140.42", ""},
    {"Additional Info", "", "", "", "", "", "ρg = 1.57%"},
};

std::vector<QString> texts_of(const plot::Axes& axes) {
  std::vector<QString> out;
  for (const plot::Text* t : axes.all<plot::Text>()) out.push_back(t->text);
  return out;
}

// Matches from the first character, so "e = " counts the labels of the e-lines but not "User e =
// ".
int count_starting(const std::vector<QString>& texts, const char* prefix) {
  int n = 0;
  for (const QString& t : texts) n += t.startsWith(QString::fromUtf8(prefix));
  return n;
}

}  // namespace

TEST(InteractionFigure, CurvesAndLabelsAtOpening) {
  const PlotPoints points = plot_points_from_rows(kRows);
  EXPECT_EQ(points[B].Mn, 189.11);
  // Cells may hold exponent notation, and the tiny force must survive parsing: a Pn that became
  // zero would lose its e-line.
  EXPECT_EQ(points[E].Pn, -3.2e-05);
  const plot::Figure figure = interaction_figure(points, {100.0, 1000.0, 100.0}, PlotOptions{});
  EXPECT_EQ(figure.pixel_width(), 1000);
  EXPECT_EQ(figure.pixel_height(), 800);
  // This is a reference into figure, so figure has to stay a named local for as long as axes is
  // used.
  const plot::Axes& axes = figure.axes.at(0);
  EXPECT_EQ(axes.title, "P-M Interaction Diagram");
  EXPECT_EQ(axes.x.label, "Mn/Mr (kN.m)");
  EXPECT_EQ(axes.y.label, "Pn/Pr (kN)");
  EXPECT_TRUE(axes.grid.shown);
  const auto lines = axes.all<plot::Line>();
  ASSERT_EQ(lines.size(), 2u);  // lines off: no e-lines nor user items
  EXPECT_EQ(lines[0]->x, (std::vector<double>{0.0, 189.11, 272.55, 229.01, 156.03}));
  EXPECT_EQ(lines[0]->y, (std::vector<double>{4351.90, 2988.72, 1481.29, 629.20, -3.2e-05}));
  EXPECT_EQ(lines[0]->marker, plot::Marker::circle);
  EXPECT_EQ(lines[1]->x, (std::vector<double>{0.0, 122.92, 177.16, 206.11, 140.42}));
  EXPECT_EQ(lines[1]->stroke.color, QColor(255, 0, 0));
  EXPECT_EQ(axes.legend_labels(), (std::vector<QString>{"Nominal (Pn-Mn)", "Design (Pr-Mr)"}));
  // Ten point labels: blue above the nominal point, red below the design point.
  const auto labels = axes.all<plot::Text>();
  // The labels come in pairs, nominal then design, from A to E, so index 9 is the design label of
  // E.
  ASSERT_EQ(labels.size(), 10u);
  EXPECT_EQ(labels[0]->text, "A (Pure Compression)");
  EXPECT_EQ(labels[0]->offset, QPointF(0, 15));
  EXPECT_EQ(labels[1]->offset, QPointF(0, -20));
  EXPECT_EQ(labels[9]->text, "E (Pure Bending)");
  EXPECT_EQ(labels[9]->at, QPointF(140.42, -2.9e-05));
}

TEST(InteractionFigure, ToggledLinesWithTheUserItems) {
  PlotOptions on;
  on.draw_lines = true;
  const PlotPoints points = plot_points_from_rows(kRows);
  const plot::Figure figure = interaction_figure(points, {100.0, 1000.0, 100.0}, on);
  const plot::Axes& axes = figure.axes.at(0);
  // Two curves, five e-lines (every Pn ≠ 0, E's tiny force included), the user's e line, the load
  // point and its line.
  const auto lines = axes.all<plot::Line>();
  ASSERT_EQ(lines.size(), 2u + 5u + 3u);
  // Indices 0 and 1 are the curves and 2 to 6 the e-lines of A to E, so this is B's. The user's e
  // line, the load point and its line follow at 7, 8 and 9.
  EXPECT_EQ(lines[3]->stroke.style, plot::LineStyle::dashed);
  EXPECT_EQ(lines[3]->stroke.alpha, 0.7);
  const plot::Line& user_e = *lines[7];
  // The user's e line runs from the origin up to the largest Pn, 4351.90 kN, where an e of 100 mm
  // gives 100 · 4351.90 / 1000 = 435.19 kN·m.
  EXPECT_EQ(user_e.x, (std::vector<double>{0.0, 100.0 * 4351.90 / 1000}));
  EXPECT_EQ(user_e.y, (std::vector<double>{0.0, 4351.90}));
  EXPECT_EQ(user_e.stroke.width, 2.0);
  EXPECT_EQ(lines[8]->marker, plot::Marker::cross);
  EXPECT_EQ(lines[8]->x, std::vector<double>{100.0});
  // Ten lines but five entries: the e-lines of the points are not listed in the legend.
  EXPECT_EQ(axes.legend_labels(), (std::vector<QString>{"Nominal (Pn-Mn)", "Design (Pr-Mr)", "User e",
                                                         "User Pu, Mu", "User Pu, Mu Line"}));
  const std::vector<QString> texts = texts_of(axes);
  EXPECT_EQ(count_starting(texts, "e = "), 5);
  EXPECT_EQ(texts[10], "e = 0.00 mm");  // A: no moment
  // The ten point labels take indices 0 to 9, so the e labels start at 10. For B, 189.11 / 2988.72
  // · 1000 = 63.27 mm.
  EXPECT_EQ(texts[11], "e = 63.27 mm");
  EXPECT_EQ(count_starting(texts, "User e = 100.00 mm"), 1);
  EXPECT_EQ(count_starting(texts, "Pu = 1000.00, Mu = 100.00"), 1);

  // Each check box removes only its own texts.
  PlotOptions quiet = on;
  quiet.point_labels = false;
  quiet.line_e_labels = false;
  const std::vector<QString> few = texts_of(interaction_figure(points, {100.0, 1000.0, 100.0}, quiet).axes[0]);
  EXPECT_EQ(few, (std::vector<QString>{"User e = 100.00 mm", "Pu = 1000.00, Mu = 100.00"}));
  // The options add up: with the other two label sets already off, only the load point's text is
  // left.
  quiet.user_e_label = false;
  EXPECT_EQ(texts_of(interaction_figure(points, {100.0, 1000.0, 100.0}, quiet).axes[0]),
            std::vector<QString>{"Pu = 1000.00, Mu = 100.00"});
}

TEST(InteractionFigure, UserItemsDrawnOnlyWhenGivenAndNotNegative) {
  PlotOptions on;
  on.draw_lines = true;
  const PlotPoints points = plot_points_from_rows(kRows);
  struct Case {
    const char* name;
    PlotUser user;
    std::vector<QString> legend;
  } cases[] = {
      {"negative e", {-5.0, 1000.0, 100.0}, {"Nominal (Pn-Mn)", "Design (Pr-Mr)", "User Pu, Mu", "User Pu, Mu Line"}},
      // The e line is drawn but the legend is not shown again, so it does not list it.
      {"Pu without Mu", {100.0, 1000.0, std::nullopt}, {"Nominal (Pn-Mn)", "Design (Pr-Mr)"}},
      {"negative Mu", {std::nullopt, 1000.0, -1.0}, {"Nominal (Pn-Mn)", "Design (Pr-Mr)"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(interaction_figure(points, c.user, on).axes[0].legend_labels(), c.legend) << c.name;
  // Two curves, five e-lines and the user's e line; without Mu there is neither a load point nor
  // its line.
  EXPECT_EQ(interaction_figure(points, {100.0, 1000.0, std::nullopt}, on).axes[0].all<plot::Line>().size(), 8u);
  // A point with Pn = 0 has no e-line.
  std::vector<QStringList> rows = kRows;
  // Row 4 is E and cell 1 its Pn. The four other points keep their e-lines, and the empty user
  // adds nothing.
  rows[4][1] = "0.0";
  EXPECT_EQ(interaction_figure(plot_points_from_rows(rows), {}, on).axes[0].all<plot::Line>().size(), 2u + 4u);
}

TEST(SectionFigure, BarsOnTheirSlotsAndTheCovers) {
  // The arguments are the bars to place, the slots, the cover and the width. Five slots from 40 to
  // 360 lie 80 apart: three bars take 40, 200 and 360, two take the ends, and a single one takes
  // the middle.
  EXPECT_EQ(bar_centres(4, 4, 40, 400), (std::vector<double>{40, 40 + 320.0 / 3, 40 + 2 * (320.0 / 3), 360}));
  EXPECT_EQ(bar_centres(2, 4, 40, 400), (std::vector<double>{40, 360}));
  EXPECT_EQ(bar_centres(1, 5, 40, 400), std::vector<double>{200});
  EXPECT_EQ(bar_centres(3, 5, 40, 400), (std::vector<double>{40, 200, 360}));

  SectionInput s{400, 500, 40, {make_layer(4, 20, 60), make_layer(2.5, 16, 440)}};
  const plot::Figure figure = section_figure(s, Language::en);
  EXPECT_EQ(figure.pixel_width(), 800);
  EXPECT_EQ(figure.pixel_height(), 800);
  const plot::Axes& axes = figure.axes.at(0);
  EXPECT_TRUE(axes.equal_aspect);
  const auto bars = axes.all<plot::Circle>();
  ASSERT_EQ(bars.size(), 4u + 2u);  // n = 2.5 draws 2 bars
  // d is measured from the top and the drawing's y from the bottom, so cy = 500 − 60 = 440 here,
  // and 500 − 440 = 60 for the second layer.
  EXPECT_EQ(bars[0]->cy, 440);
  EXPECT_EQ(bars[0]->radius, 10);
  EXPECT_EQ(bars[4]->cx, 40);
  EXPECT_EQ(bars[5]->cx, 360);
  EXPECT_EQ(bars[5]->cy, 60);
  EXPECT_EQ(bars[0]->style.fill, QColor("#4B5563"));
  const auto outline = axes.all<plot::Rectangle>();
  ASSERT_EQ(outline.size(), 1u);
  EXPECT_FALSE(outline[0]->style.fill.isValid());
  // One depth text for each layer, then the two cover texts.
  EXPECT_EQ(texts_of(axes), (std::vector<QString>{"d = 60.0 mm", "d = 440.0 mm", "40.0", "40.0"}));
  EXPECT_EQ(axes.x.label, "Width (b = 400 mm)");
  EXPECT_EQ(axes.y.label, "Height (h = 500 mm)");
  EXPECT_EQ(axes.title, "Column Section View");
  EXPECT_EQ(*axes.x.min, -40);
  EXPECT_EQ(*axes.x.max, 500);
  EXPECT_EQ(*axes.y.max, 550);

  // Taken by value, because the figure is a temporary that is gone after this statement; a
  // reference into it would dangle.
  const plot::Axes fa = section_figure(s, Language::fa).axes.at(0);
  EXPECT_EQ(fa.title, QString::fromUtf8("نمای مقطع ستون"));
  EXPECT_EQ(fa.x.label, QString::fromUtf8("عرض (b = 400 mm)"));

  // A bar count beyond any section is drawn at the drawing's limit, not allocated as typed.
  const SectionInput many{400, 400, 40, {make_layer(1e12, 20, 60), make_layer(2, 20, 340)}};
  EXPECT_EQ(section_figure(many, Language::en).axes[0].all<plot::Circle>().size(), std::size_t(kMaxDrawnBars) + 2);
}

TEST(SectionFigure, ReadingTheTypedSection) {
  const std::vector<LayerCells> rows{{"2", "", ""}, {"4", "20", "60"}};
  const auto read = read_section("400", "400", "40", rows);
  ASSERT_TRUE(read.ok());
  // The row with only a bar count is skipped without an error, so one complete layer is enough.
  EXPECT_EQ(read->layers.size(), 1u);
  EXPECT_EQ(read_section("400", "400", "40", {{"", "", ""}}).message(),
            QString::fromUtf8("حداقل یک لایه آرماتور معتبر وارد کنید!"));
  // The first size is typed with two letters O in place of zeros. It gets the same message as a
  // non-number in a layer, below, unlike a table with no filled layer.
  EXPECT_EQ(read_section("4OO", "400", "40", rows).message(), QString::fromUtf8("ورودی\u200cهای مقطع نامعتبر هستند!"));
  EXPECT_EQ(read_section("400", "400", "40", {{"4", "x", "60"}}).message(),
            QString::fromUtf8("ورودی\u200cهای مقطع نامعتبر هستند!"));
}

TEST(PointDetails, RowsHeadersAndSheet) {
  // Forces are given here in N and moments in N·mm; the rows show kN and kN·m. For B, 2988722.76 /
  // 1000 = 2988.72 and 189114506.58 / 1000000 = 189.11.
  std::array<PointRecord, point_count> records;
  records[A] = {"A", 0, 0, 0, 0, 4351902.57, 0, "Pure Compression"};
  records[B] = {"B", 340, 289, 0.85, 2456500, 2988722.76, 189114506.58, ""};
  records[C] = {"C", 204, 173.4, 0.85, 1473900, 1481291.98, 272550383.16, ""};
  records[D] = {"D", 127.5, 108.375, 0.85, 921187.5, 629204.18, -1234567.0, ""};
  records[E] = {"E", 73.014, 62.06, 0.85, 527526.32, 0.17, 156025305.37, ""};
  const std::vector<QStringList> rows = details_rows(records);
  EXPECT_EQ(rows[0], (QStringList{"A", "0.00", "0.00", "0.00", "0.00", "4351.90", "0.00", "Pure Compression"}));
  EXPECT_EQ(rows[1], (QStringList{"B", "340.00", "289.00", "0.85", "2456.50", "2988.72", "189.11", ""}));
  EXPECT_EQ(rows[3][6], "-1.23");
  // 0.17 N is 0.00017 kN, which shows as plain zero with two decimals.
  EXPECT_EQ(rows[4][5], "0.00");

  const WorkbookSheet fa = details_sheet(records, Language::fa);
  EXPECT_EQ(fa.headers, (QStringList{QString::fromUtf8("نقطه"), "C (mm)", "a (mm)", QString::fromUtf8("β"), "Cs (kN)",
                                     "Pn (kN)", "Mn (kN.m)", QString::fromUtf8("یادداشت\u200cها")}));
  EXPECT_TRUE(fa.right_to_left);
  ASSERT_EQ(fa.rows.size(), 5u);
  // The note is carried over from the record as it is, so it stays English in the Persian sheet;
  // only the headers change.
  EXPECT_EQ(std::get<QString>(fa.rows[0][7]), "Pure Compression");
  EXPECT_EQ(details_sheet(records, Language::en).headers.at(7), "Notes");
  EXPECT_EQ(dialog_texts().unmatched_keys(), QStringList());
}
