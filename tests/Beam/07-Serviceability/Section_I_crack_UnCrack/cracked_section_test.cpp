/*
 * Checks a reinforced section before and after cracking, and the drawing of it. The calculation
 * takes its inputs as text, converts and validates them, and returns both printable rows and
 * unrounded values in the same order, so one index serves both. The drawing tests build a figure
 * and examine its shapes as data without painting it. Lengths are in millimetres, and the drawing
 * measures y upwards from the bottom face, while d and d' are depths from the top.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Beam/07-Serviceability/Section_I_crack_UnCrack/cracked_section.h"
#include "Beam/07-Serviceability/Section_I_crack_UnCrack/section_drawing.h"
#include "support/qt_printers.h"

using namespace corvalen;
using namespace corvalen::SectionICrackUnCrack;

namespace {

// The order is b, h, d, d', the number and diameter of the tension bars, the same pair for the
// compression bars, then fc, fy and Es. All are text, so a swapped pair would compile and show up
// only in the results.
Inputs worked_example() { return {"300", "500", "450", "50", "4", "20", "2", "16", "25", "400", "200000"}; }

// Takes a pointer to a member of the row, so one helper can read any text column.
QStringList column(const CrackedDesign& d, QString ResultRow::*cell) {
  QStringList out;
  for (const ResultRow& r : d.rows) out << r.*cell;
  return out;
}

}  // namespace

TEST(CrackedSection, WorkedExampleToThePrintedDigits) {
  const auto result = calculate_design(worked_example(), Language::fa);
  ASSERT_TRUE(result.ok()) << result.message().toStdString();
  const CrackedDesign& d = result.value();
  EXPECT_EQ(column(d, &ResultRow::parameter),
            (QStringList{"Ec", "fr", "n", "As", "As'", "I_g", "I_tr", "Mcr", "ρ", "ρ'", "c", "I_cr"}));
  // The bar areas are rounded before use: 4 bars of 20 mm give 1256.637, which becomes 1256.50.
  // The figures that follow are built on the rounded area.
  EXPECT_EQ(column(d, &ResultRow::value),
            (QStringList{"23500.00", "3.10", "8.51", "1256.50", "402.00", "3125000000.00",
                         "3623255744.68", "44928371.23", "9.31e-03", "2.98e-03", "141.84",
                         "1326321885.54"}));
  EXPECT_EQ(column(d, &ResultRow::unit),
            (QStringList{"MPa", "MPa", "", "mm²", "mm²", "mm⁴", "mm⁴", "N.mm", "", "", "mm", "mm⁴"}));
  // The printed approximations: I_tr ≈ 3.6233e9, Mcr ≈ 44.93e6, I_cr ≈ 1.3263e9.
  EXPECT_NEAR(d.values[6] / 1e9, 3.6233, 5e-5);
  EXPECT_NEAR(d.values[7] / 1e6, 44.93, 5e-3);
  EXPECT_NEAR(d.values[11] / 1e9, 1.3263, 5e-5);
  EXPECT_EQ(d.rows[2].calculation, "200000.0 / 23500.00 = 8.51");
  EXPECT_EQ(d.rows[3].calculation, "4.0 * 0.25 * pi * 20.0² = 1256.50");
  EXPECT_EQ(d.rows[4].calculation, "2.0 * 0.25 * pi * 16.0² = 402.00");
  EXPECT_EQ(d.rows[0].calculation, "4700 * sqrt(25.0) = 23500.00");
  EXPECT_EQ(d.rows[5].calculation, "300.0 * 500.0³ / 12 = 3125000000.00");
  // n is printed as 8.51 but used unrounded. Working the line out by hand with 8.51 gives
  // 3623213400.00, so the difference from the printed result is expected.
  EXPECT_EQ(d.rows[6].calculation,
            "300.0 * 500.0³ / 12 + (8.51-1) * 1256.50 * (250.0 - 450.0)² + (8.51-1) * 402.00 * "
            "(250.0 - 50.0)² = 3623255744.68");
  EXPECT_EQ(d.rows[6].formula,
            "I_tr = b * h³ / 12 + (n-1) * As * (h/2 - d)² + (n-1) * As' * (h/2 - d')²");
  EXPECT_EQ(d.rows[7].calculation, "3623255744.68 * 3.10 / (250.0) = 44928371.23");
  EXPECT_EQ(d.rows[8].calculation, "1256.50 / (300.0 * 450.0) = 9.31e-03");
  EXPECT_EQ(d.rows[10].calculation, "c = 141.84");
  EXPECT_EQ(d.rows[11].calculation,
            "300.0 * 141.84³ / 3 + (8.51-1) * 402.00 * (141.84 - 50.0)² + 8.51 * 1256.50 * "
            "(450.0 - 141.84)² = 1326321885.54");
}

TEST(CrackedSection, RowsReadTheSameInBothLanguages) {
  const auto fa = calculate_design(worked_example(), Language::fa);
  const auto en = calculate_design(worked_example(), Language::en);
  ASSERT_TRUE(fa.ok() && en.ok());
  for (std::size_t i = 0; i < fa->rows.size(); ++i) {
    EXPECT_EQ(fa->rows[i].parameter, en->rows[i].parameter);
    EXPECT_EQ(fa->rows[i].calculation, en->rows[i].calculation);
  }
}

TEST(CrackedSection, FyEntersNoFormulaButMustBeANumber) {
  Inputs t = worked_example();
  t.fy = "520";
  const auto other = calculate_design(t, Language::en);
  ASSERT_TRUE(other.ok());
  // Compared exactly, without a tolerance: a different fy may not alter even the last bit.
  EXPECT_EQ(other->values, calculate_design(worked_example(), Language::en)->values);
  t.fy = "abc";
  const auto bad = calculate_design(t, Language::en);
  ASSERT_FALSE(bad.ok());
  EXPECT_EQ(bad.message(), "could not convert string to float: 'abc' (Steel yield strength (fy) (MPa))");
}

// Zero is a valid number of bars. With both areas zero the added terms vanish and I_tr equals I_g
// exactly. The equation for c has no constant term left, so c is 0 and I_cr is 0 with it.
TEST(CrackedSection, NoBarsGiveTheGrossSectionAndNoCrackedInertia) {
  Inputs t = worked_example();
  t.n_t = "0";
  t.n_prime = "0";
  const auto r = calculate_design(t, Language::en);
  ASSERT_TRUE(r.ok()) << r.message().toStdString();
  EXPECT_EQ(r->rows[3].value, "0.00");
  EXPECT_EQ(r->rows[4].value, "0.00");
  EXPECT_EQ(r->values[6], r->values[5]);
  EXPECT_EQ(r->rows[10].value, "0.00");
  EXPECT_EQ(r->rows[11].value, "0.00");
}

TEST(CrackedSection, WithoutCompressionBarsTheAxisBalancesTensionAlone) {
  Inputs t = worked_example();
  t.n_prime = "0";
  const auto r = calculate_design(t, Language::en);
  ASSERT_TRUE(r.ok());
  const double b = 300, c = r->values[10], n = r->values[2], As = r->values[3];
  // The first moment of the compressed concrete about the axis equals that of the transformed
  // tension steel. c comes to about 147 mm here, deeper than the 141.84 found with compression
  // bars. The tolerance is scaled by b·c² to make it a relative one.
  EXPECT_NEAR(b * c * c / 2, n * As * (450 - c), 1e-6 * b * c * c);
}

// The area is doubled, rounded to a whole number and halved: 1256.637 becomes 2513.274, then 2513,
// then 1256.5. Ties go to the even whole number.
TEST(CrackedSection, AreasRoundToHalfSquareMillimetres) {
  EXPECT_EQ(round_to_half(1256.637), 1256.5);
  EXPECT_EQ(round_to_half(402.1239), 402.0);
  EXPECT_EQ(round_to_half(100.25), 100.0);  // 200.5 goes to the even 200
  EXPECT_EQ(round_to_half(100.75), 101.0);  // 201.5 goes to the even 202
  EXPECT_EQ(round_to_half(0.0), 0.0);
}

TEST(CrackedSection, EmptyOrOutOfRangeInputsAreInvalidInput) {
  // The pointer to a member names the one field that a case spoils. The others keep the worked
  // example, so a failure can only come from that field.
  struct Case {
    const char* name;
    QString Inputs::*field;
    const char* text;
  } cases[] = {
      {"empty b", &Inputs::b, ""},
      {"empty Es", &Inputs::Es, ""},
      {"zero b", &Inputs::b, "0"},
      {"negative h", &Inputs::h, "-500"},
      {"zero d", &Inputs::d, "0"},
      {"negative d'", &Inputs::d_prime, "-5"},
      {"zero fc", &Inputs::fc, "0"},
      {"negative fc", &Inputs::fc, "-25"},
      {"zero fy", &Inputs::fy, "0"},
      {"zero Es", &Inputs::Es, "0"},
      {"negative count", &Inputs::n_t, "-4"},
      {"zero diameter with bars", &Inputs::ds, "0"},
      {"negative diameter", &Inputs::ds_prime, "-16"},
  };
  for (const Case& c : cases) {
    Inputs t = worked_example();
    t.*c.field = c.text;
    for (Language lang : {Language::fa, Language::en}) {
      const auto r = calculate_design(t, lang);
      ASSERT_FALSE(r.ok()) << c.name;
      // These cases share one general message that names no field, unlike text that cannot be read
      // as a number, where the message quotes the text and the label.
      EXPECT_EQ(r.message(), texts().text(lang, "error_invalid_input")) << c.name;
    }
  }
  // Blanks only are not empty: they fail as a text that is not a number.
  Inputs blanks = worked_example();
  blanks.h = "   ";
  EXPECT_EQ(calculate_design(blanks, Language::en).message(), "could not convert string to float: '   ' (Section height (h) (mm))");
  // A layer without bars may give its diameter as 0.
  Inputs none = worked_example();
  none.n_prime = "0";
  none.ds_prime = "0";
  // The same zero diameter is refused above when the layer has bars, so the check depends on the
  // count.
  EXPECT_TRUE(calculate_design(none, Language::en).ok());
}

TEST(CrackedSection, NegativeDiscriminantWithPositiveInputsFailsWithoutNaN) {
  // Es far below Ec makes n - 1 negative; with compression bars only, B² - 4AC < 0.
  Inputs t{"100", "500", "450", "400", "0", "20", "10", "40", "25", "400", "1000"};
  const auto r = calculate_design(t, Language::fa);
  ASSERT_FALSE(r.ok());
  // This message is expected in English although Persian was asked for.
  EXPECT_EQ(r.message(), "No real solution for c");
}

TEST(CrackedSection, PersianDigitsAreNumbers) {
  Inputs t = worked_example();
  t.b = QString::fromUtf8("۳۰۰");
  const auto r = calculate_design(t, Language::fa);
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r->rows[8].value, "9.31e-03");
}

// The spacing is (b − 2·cover)/(count − 1) with the count as given, while the number of bars drawn
// is its whole part. For 2.5 bars that is 220/1.5 = 146.67, so the second bar stands at 186.67 and
// not at the far cover. Exactly one bar is centred, since the divisor would be zero.
TEST(SectionDrawing, BarPositionsForTheEdgeCounts) {
  struct Case {
    const char* name;
    double count, b, cover;
    std::vector<double> xs;
  } cases[] = {
      {"one bar centred whatever the cover", 1, 300, 40, {150}},
      {"zero draws none", 0, 300, 40, {}},
      {"negative draws none", -2, 300, 40, {}},
      {"two", 2, 300, 40, {40, 260}},
      {"four", 4, 300, 40, {40, 40 + 220.0 / 3, 40 + 440.0 / 3, 260}},
      {"2.5 draws two spaced (b - 2 cover)/1.5", 2.5, 300, 40, {40, 40 + 220 / 1.5}},
      {"1.5 draws one at the cover", 1.5, 300, 40, {40}},
      {"cover over b/2 steps left", 3, 300, 200, {200, 150, 100}},
  };
  for (const Case& c : cases) {
    const std::vector<double> got = bar_positions(c.count, c.b, c.cover);
    // The sizes must match before the loop, which indexes both lists by the length of one.
    ASSERT_EQ(got.size(), c.xs.size()) << c.name;
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.xs[i], 1e-9) << c.name;
  }
}

TEST(SectionDrawing, HugeCountsAreBounded) {
  EXPECT_EQ(bar_positions(1e12, 300, 40).size(), static_cast<std::size_t>(kMaxDrawnBars));
  // 1e300 fits no built-in integer type, and converting it to one is undefined, so the limit has
  // to apply while the count is still a double.
  EXPECT_EQ(bar_positions(1e300, 300, 40).size(), static_cast<std::size_t>(kMaxDrawnBars));
}

TEST(SectionDrawing, TheSectionAsData) {
  plot::Figure f(6.4, 4.8);
  // The order is b, h, d, d', tension count and diameter, compression count and diameter, then the
  // cover. Here they are numbers, not text.
  plot_section(f, {300, 500, 450, 50, 4, 20, 2, 16, 40});
  ASSERT_EQ(f.axes.size(), 1u);
  const plot::Axes& a = f.axes[0];
  EXPECT_TRUE(a.equal_aspect);
  EXPECT_EQ(a.title, "Section View");
  EXPECT_EQ(a.x.label, "Width (mm)");
  EXPECT_EQ(a.y.label, "Height (mm)");
  // Lanes 50 mm apart (a tenth of h) leave room for the dimensions round the section.
  EXPECT_EQ(dimension_lane({300, 500, 450, 50, 4, 20, 2, 16, 40}), 50);
  // Measured in lanes of 50: the view reaches 2.5 lanes left of the section and below it, 3.5
  // lanes to the right, where d and d' take a lane each, and one lane above.
  EXPECT_EQ(*a.x.min, -125);
  EXPECT_EQ(*a.x.max, 475);
  EXPECT_EQ(*a.y.min, -125);
  EXPECT_EQ(*a.y.max, 550);
  EXPECT_TRUE(a.grid.shown);
  const auto rects = a.all<plot::Rectangle>();
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0]->width, 300);
  EXPECT_EQ(rects[0]->height, 500);
  EXPECT_EQ(rects[0]->style.fill, QColor(211, 211, 211));
  const auto bars = a.all<plot::Circle>();
  // The tension bars come first, so indices 0 to 3 are the lower layer and 4 and 5 the upper one.
  ASSERT_EQ(bars.size(), 6u);
  EXPECT_EQ(bars[0]->cy, 50);   // tension layer at h - d
  EXPECT_EQ(bars[0]->radius, 10);
  EXPECT_EQ(bars[4]->cy, 450);  // compression layer at h - d'
  EXPECT_EQ(bars[4]->radius, 8);
  QStringList texts;
  for (const auto* t : a.all<plot::Text>()) texts << t->text;
  EXPECT_EQ(texts, (QStringList{"b = 300.0", "h = 500.0", "d = 450.0", "d' = 50.0"}));
  // b under its line, h, d and d' turned to run along theirs.
  const auto labels = a.all<plot::Text>();
  // Each anchor is the middle of its dimension line. The line for d runs from the top at 500 down
  // to 50, which puts its text at y = 275.
  EXPECT_EQ(labels[0]->at, QPointF(150, -50));
  EXPECT_EQ(labels[1]->at, QPointF(-50, 250));
  EXPECT_EQ(labels[2]->at, QPointF(350, 275));
  EXPECT_EQ(labels[3]->at, QPointF(400, 475));
  for (const auto* t : {labels[1], labels[2], labels[3]}) EXPECT_EQ(t->style.rotation, 90) << t->text.toStdString();
}

namespace {

std::string point_text(QPointF p) { return "(" + std::to_string(p.x()) + ", " + std::to_string(p.y()) + ")"; }

// A dimension line is outside the section when it lies wholly beyond one of its edges.
bool outside(const plot::DimensionArrow& d, double b, double h) {
  // The edges are sorted first because a negative width puts the section's right side at a
  // negative x.
  const double left = std::min(0.0, b), right = std::max(0.0, b);
  const double bottom = std::min(0.0, h), top = std::max(0.0, h);
  // The comparisons are strict, so a line lying on an edge does not count as outside.
  return std::max(d.from.x(), d.to.x()) < left || std::min(d.from.x(), d.to.x()) > right ||
         std::max(d.from.y(), d.to.y()) < bottom || std::min(d.from.y(), d.to.y()) > top;
}

}  // namespace

TEST(SectionDrawing, DimensionLinesStandOutsideTheSectionWithTheirTextsBeyondThem) {
  const struct Case {
    const char* name;
    SectionGeometry s;
  } cases[] = {
      {"worked example", {300, 500, 450, 50, 4, 20, 2, 16, 40}},
      {"wide and shallow", {2000, 250, 200, 40, 10, 16, 6, 12, 30}},
      {"small", {30, 20, 15, 5, 2, 4, 2, 4, 5}},
      {"d beyond h", {300, 500, 600, 50, 2, 20, 2, 16, 40}},
      {"negative width drawn backwards", {-300, 500, 450, 50, 2, 20, 2, 16, 40}},
      {"zero width", {0, 500, 450, 50, 0, 20, 0, 16, 40}},
  };
  for (const Case& c : cases) {
    plot::Figure f;
    plot_section(f, c.s);
    const plot::Axes& a = f.axes[0];
    const auto dims = a.all<plot::DimensionArrow>();
    // The lines come in the fixed order b, h, d, d', and the checks below rely on it. The texts
    // follow the same order.
    ASSERT_EQ(dims.size(), 4u) << c.name;
    for (const auto* d : dims) EXPECT_TRUE(outside(*d, c.s.b, c.s.h)) << c.name << " " << point_text(d->from) << point_text(d->to);
    // What each line measures: b across, h up, d and d' down from the top face.
    EXPECT_EQ(dims[0]->to.x() - dims[0]->from.x(), c.s.b) << c.name;
    EXPECT_EQ(dims[1]->to.y() - dims[1]->from.y(), c.s.h) << c.name;
    // Taken from the top face downwards. With d = 600 in a section 500 high the line ends at y =
    // −100, and its length is still d.
    EXPECT_EQ(dims[2]->from.y() - dims[2]->to.y(), c.s.d) << c.name;
    EXPECT_EQ(dims[3]->from.y() - dims[3]->to.y(), c.s.d_prime) << c.name;
    EXPECT_NE(dims[2]->from.x(), dims[3]->from.x()) << c.name << ": d and d' share a lane";
    // Each text sits at its line's middle and grows away from the section.
    const auto texts = a.all<plot::Text>();
    ASSERT_EQ(texts.size(), 4u) << c.name;
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(texts[i]->at, (dims[i]->from + dims[i]->to) / 2) << c.name << " text " << i;
    // Aligning the text by its top edge and shifting it down keeps it clear of the line for b. The
    // line for h does the same to the left, and those for d and d' to the right.
    EXPECT_EQ(texts[0]->style.valign, plot::VAlign::top) << c.name;
    EXPECT_LT(texts[0]->offset.y(), 0) << c.name;
    EXPECT_EQ(texts[1]->style.halign, plot::HAlign::right) << c.name;
    EXPECT_LT(texts[1]->offset.x(), 0) << c.name;
    for (std::size_t i : {2u, 3u}) {
      EXPECT_EQ(texts[i]->style.halign, plot::HAlign::left) << c.name;
      EXPECT_GT(texts[i]->offset.x(), 0) << c.name;
    }
    // The view holds every dimension line with room for its text.
    for (const auto* d : dims)
      for (QPointF p : {d->from, d->to}) {
        // Strictly inside, since a line on the border of the view would leave no room for its
        // text.
        EXPECT_GT(p.x(), *a.x.min) << c.name;
        EXPECT_LT(p.x(), *a.x.max) << c.name;
        EXPECT_GT(p.y(), *a.y.min) << c.name;
        EXPECT_LT(p.y(), *a.y.max) << c.name;
      }
  }
}

TEST(SectionDrawing, ExtensionLinesJoinTheSectionToItsDimensionLines) {
  plot::Figure f;
  plot_section(f, {300, 500, 450, 50, 4, 20, 2, 16, 40});
  const plot::Axes& a = f.axes[0];
  const auto dims = a.all<plot::DimensionArrow>();
  // Every end of a dimension line is met by an extension line starting on the section's edge
  // and running past the dimension line.
  for (const auto* d : dims) {
    for (QPointF end : {d->from, d->to}) {
      bool met = false;
      for (const auto* line : a.all<plot::Line>()) {
        const QPointF start(line->x[0], line->y[0]), stop(line->x[1], line->y[1]);
        const bool horizontal = start.y() == stop.y();
        // A horizontal extension line serves the upright dimensions h, d and d', so it starts at
        // the left or right edge. A vertical one serves b and starts at the bottom or top. The
        // exact comparisons work because the edges are whole numbers.
        const bool on_edge = horizontal ? (start.x() == 0 || start.x() == 300) : (start.y() == 0 || start.y() == 500);
        // The extension line must share the end's other coordinate and pass strictly beyond it.
        // For the left end of b at (0, −50), that is a vertical line at x = 0 running from y = 0
        // to below −50.
        const bool through = horizontal ? start.y() == end.y() && std::min(start.x(), stop.x()) < end.x() &&
                                              std::max(start.x(), stop.x()) > end.x()
                                        : start.x() == end.x() && std::min(start.y(), stop.y()) < end.y() &&
                                              std::max(start.y(), stop.y()) > end.y();
        // One matching line is enough for an end; the other lines in the drawing may fail the
        // test.
        met = met || (on_edge && through);
      }
      EXPECT_TRUE(met) << point_text(end);
    }
  }
}
