/*
 * Checks the parts of plotting that can be judged by their returned values: text conversion,
 * window titles, axis ranges, tick powers, legend contents and place, and image writing. Each test
 * builds its own small figure or passes plain numbers, then compares the result with values worked
 * out by hand. The ranges from data_limits are also what the legend test hands to
 * best_legend_place, so an error in them can show up there as well.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "plot/figure.h"
#include "plot/image_file.h"
#include "plot/layout_rules.h"
#include "support/qt_printers.h"

using namespace corvalen::plot;

// Only the parts between dollar signs are converted. Braces group a longer subscript, while
// without them a single character is taken. Text outside still has to be escaped, because the
// result is rich text in which a bare < would start a tag.
TEST(MathText, SubscriptsGreekLettersAndPlainTextAround) {
  struct Case {
    const char* math;
    const char* rich;
  } cases[] = {
      {"$\\sigma_{ti}$ (Initial Tension)", "σ<sub>ti</sub> (Initial Tension)"},
      {"$\\phi V_c$ (Capacity)", "φ V<sub>c</sub> (Capacity)"},
      {"$V_c = \\min(V_{ci}, V_{cw})$", "V<sub>c</sub> = min(V<sub>ci</sub>, V<sub>cw</sub>)"},
      {"$M_{max}$", "M<sub>max</sub>"},
      {"I$_{cr}$ = b c$^3$/3", "I<sub>cr</sub> = b c<sup>3</sup>/3"},
      {"a < b & c", "a &lt; b &amp; c"},
      {"no math", "no math"},
  };
  for (const Case& c : cases) EXPECT_EQ(math_to_rich_text(QString::fromUtf8(c.math)), QString::fromUtf8(c.rich)) << c.math;
}

// A window showing a figure is titled by the first axes that has a title, in plain characters.
TEST(FigureTitle, FirstAxesTitleAsPlainCharacters) {
  Figure untitled;
  untitled.add_axes();
  // Axes without a title and a figure without any axes both give an empty string.
  EXPECT_EQ(figure_title(untitled), "");
  EXPECT_EQ(figure_title(Figure{}), "");

  Figure stacked;
  stacked.subplots(3);
  // The first axes stay untitled on purpose: they must be skipped, and the search must then stop
  // before the third.
  stacked.axes[1].set_title("Shear Diagram");
  stacked.axes[2].set_title("Torsion Diagram");
  EXPECT_EQ(figure_title(stacked), "Shear Diagram");

  // The same characters mean different things by format: plain text keeps < and & as they are,
  // rich text loses its tags and has &amp; decoded, and math loses its markup as well as its
  // dollar signs.
  struct Case {
    const char* title;
    TextFormat format;
    const char* plain;
  } cases[] = {
      {"a < b & c", TextFormat::plain, "a < b & c"},
      {"V<sub>c</sub> &amp; V<sub>s</sub>", TextFormat::rich, "Vc & Vs"},
      {"$\\sigma_{ti}$ < 0.6 f$_{ci}$", TextFormat::math, "σti < 0.6 fci"},
  };
  for (const Case& c : cases) {
    Figure f;
    f.add_axes().set_title(QString::fromUtf8(c.title));
    f.axes[0].title_style.format = c.format;
    EXPECT_EQ(figure_title(f), QString::fromUtf8(c.plain)) << c.title;
  }
}

// The fraction applies to each component, 5 of 100 and 10 of 200, so the arrow keeps its direction
// and nine tenths of its length.
TEST(Annotation, ArrowShortenedFivePercentAtEachEnd) {
  const auto [from, to] = shortened_segment({0, 0}, {100, 200}, 0.05);
  EXPECT_DOUBLE_EQ(from.x(), 5);
  EXPECT_DOUBLE_EQ(from.y(), 10);
  EXPECT_DOUBLE_EQ(to.x(), 95);
  EXPECT_DOUBLE_EQ(to.y(), 190);
}

TEST(EqualAspect, WidensTheShortRangeAroundItsCentre) {
  // 400 x 600 mm of section in a 600 x 600 px box: x widened to 600 mm about x = 150.
  const Ranges r = equal_aspect_ranges({-50, 350, -50, 550}, 600, 600);
  // The centre is (-50 + 350) / 2 = 150, and 300 to each side gives -150 and 450. y already fits
  // and stays untouched.
  EXPECT_DOUBLE_EQ(r.x_min, -150);
  EXPECT_DOUBLE_EQ(r.x_max, 450);
  EXPECT_DOUBLE_EQ(r.y_min, -50);
  EXPECT_DOUBLE_EQ(r.y_max, 550);
  // A wide box widens y instead.
  const Ranges w = equal_aspect_ranges({0, 10, 0, 10}, 200, 100);
  // 10 units over 100 pixels of height call for 20 units over 200 pixels of width, so x grows
  // while y keeps its 10. Neither case shrinks a range, which would cut off data.
  EXPECT_DOUBLE_EQ(w.x_max - w.x_min, 20);
  EXPECT_DOUBLE_EQ(w.y_max - w.y_min, 10);
}

// The power is the order of magnitude of the range: 87600 gives 4, which is taken out because the
// upper limit itself counts as outside, and 0.5 gives -1, below the lower limit. A range of zeros
// has no order and must give 0.
TEST(ScientificTicks, PowerTakenOutOnlyOutsideTheLimits) {
  EXPECT_EQ(common_power(0, 87600, 0, 4), 4);   // hours over ten years
  EXPECT_EQ(common_power(0, 5000, 0, 4), 0);    // order 3 lies inside (0, 4)
  EXPECT_EQ(common_power(0, 0.5, 0, 4), -1);
  EXPECT_EQ(common_power(0, 3.2, 0, 4), 0);     // order 0 is at the lower limit: 10^0 shows nothing
  EXPECT_EQ(common_power(0, 3.6e9, -5, 6), 9);
  EXPECT_EQ(common_power(0, 0, -5, 6), 0);
}

TEST(Limits, DataWidenedFivePercentSetLimitsKeptTextsIgnored) {
  Axes a;
  a.plot({0, 10}, {0, 100});
  a.text({50, 500}, "far away");
  // The line counts towards the y range, making it 0 to 120. Five percent of that is 6, hence -6
  // and 126; the text at y = 500 adds nothing.
  a.axhline(120);
  Ranges r = data_limits(a);
  EXPECT_DOUBLE_EQ(r.x_min, -0.5);
  EXPECT_DOUBLE_EQ(r.x_max, 10.5);
  EXPECT_DOUBLE_EQ(r.y_min, -6);
  EXPECT_DOUBLE_EQ(r.y_max, 126);
  // Limits set by hand are used exactly, without the margin.
  a.set_xlim(0, 6);
  r = data_limits(a);
  EXPECT_DOUBLE_EQ(r.x_min, 0);
  EXPECT_DOUBLE_EQ(r.x_max, 6);
}

TEST(Limits, StackedAxesSharingXTakeTheUnion) {
  Figure f;
  f.subplots(2);
  f.share_x = true;
  f.axes[0].plot({0, 1}, {0, 1});
  f.axes[1].plot({0, 3}, {0, 1});
  const auto r = figure_limits(f);
  EXPECT_DOUBLE_EQ(r[0].x_max, r[1].x_max);
  // The union runs from 0 to 3, and its margin of 0.15 gives 3.15 for both axes.
  EXPECT_DOUBLE_EQ(r[0].x_max, 3.15);
}

TEST(Legend, ListsOnlyItemsAddedBeforeItWasShownUntilShownAgain) {
  Axes a;
  a.plot({0, 1}, {0, 1}, {}, "Nominal (Pn-Mn)");
  a.plot({0, 1}, {1, 0}, {}, "Design (Pr-Mr)");
  a.show_legend();
  a.plot({0}, {0}, {}, "User Pu, Mu");
  a.text({0, 0}, "no legend for texts");
  EXPECT_EQ(a.legend_labels(), (std::vector<QString>{"Nominal (Pn-Mn)", "Design (Pr-Mr)"}));
  a.show_legend(LegendPlace::lower_right);
  // Three, not four: the curve added since is now listed, but the text is not.
  EXPECT_EQ(a.legend_labels().size(), 3u);
}

TEST(Legend, BestPlaceAvoidsTheData) {
  Axes a;
  a.plot({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0});  // falls to the right
  const Ranges view = data_limits(a);
  const LegendPlace p = best_legend_place(a, view, 0.3, 0.2);
  // A falling line leaves both of these corners empty, so either is accepted.
  EXPECT_TRUE(p == LegendPlace::upper_right || p == LegendPlace::lower_left);
  Axes rising;
  rising.plot({0, 10}, {0, 10});
  // Upper left and lower right are both free of a rising line; this also fixes which of them wins.
  EXPECT_EQ(best_legend_place(rising, data_limits(rising), 0.3, 0.2), LegendPlace::upper_left);
}

TEST(ImageFile, FormatByExtensionAndFailureReported) {
  QTemporaryDir dir;
  QImage image(40, 30, QImage::Format_ARGB32);
  // A new QImage has undefined pixels until it is filled.
  image.fill(Qt::red);
  EXPECT_TRUE(write_image(image, dir.filePath("a.png")).ok());
  // The extension is matched whatever its case; reading the file back shows that a real image was
  // written.
  EXPECT_TRUE(write_image(image, dir.filePath("a.JPG")).ok());
  EXPECT_EQ(QImage(dir.filePath("a.JPG")).size(), QSize(40, 30));
  const auto bad = write_image(image, dir.filePath("a.bmpx"));
  ASSERT_FALSE(bad.ok());
  EXPECT_TRUE(bad.message().contains("bmpx"));
  // A missing folder is reported as a failure, not created.
  EXPECT_FALSE(write_image(image, dir.filePath("missing/folder/a.png")).ok());
}
