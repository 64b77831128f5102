/*
 * Checks the stirrup design of a beam under Wd and WL, from the loads to the table rows and on to
 * the two figures drawn from the payload. A calculation yields nine rows and then twelve more,
 * unless Vs exceeds Vs_max, where it stops and leaves the payload without regions. Row tests
 * compare printed cells; figure tests compare the coordinates of lines, bands and labels, which
 * come from unrounded values. Two sets of loads recur: the worked example and a light one whose Vs
 * is negative, which takes its spacing from the limits instead.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Beam/03-Shear-Beam/Shear-Beam-Station/ShearBeamStationPinnedSupport/stirrup_design.h"
#include "Beam/03-Shear-Beam/Shear-Beam-Station/ShearBeamStationPinnedSupport/stirrup_design_figures.h"
#include "support/qt_printers.h"
#include "support/result_cells.h"

using namespace corvalen;
using namespace corvalen::ShearBeamStationPinnedSupport;
using corvalen::testing::row_cells;

namespace {

// In order: Wd, WL, Ln, d, bw, fc, n, ds, fyt. Here d comes before bw, unlike the b, d order of
// the shear check layouts, and the compiler would not notice a swap.
const Inputs kExample{40, 30, 6, 450, 300, 25, 2, 10, 400};

const char* kMinSteelOk = "S_rounded <= min(Av_s*fyt / (0.062*sqrt(fc)*bw), Av_s*fyt / (0.35*bw)) is satisfied.";

// These rows appear even when the design stops early. Vu_d lies on the straight line from Vu at
// the support to Vu_middle at mid-span: 36 + 252 * 2.55 / 3 = 250.20. Divided by 0.75 that is
// 333.60, and taking off Vc = 112.50 leaves Vs = 221.10. Some formula texts are Persian in an
// English run too.
const std::vector<QStringList> kFirstNine = {
    {"Wu", "Wu = 1.2 * Wd + 1.6 * WL", "Wu = 1.2 * 40.00 + 1.6 * 30.00", "96.00", "kN/m", ""},
    {"Vu", "Vu = Wu * Ln / 2", "Vu = 96.00 * 6.00 / 2", "288.00", "kN", ""},
    {"Vu_middle", "Vu_middle = 1.6 * WL * Ln / 8", "Vu_middle = 1.6 * 30.00 * 6.00 / 8", "36.00", "kN", ""},
    {"Vu_d", "Vu_d = Vu_middle + (Vu - Vu_middle) * (Ln/2 - d/1000) / (Ln/2)",
     "Vu_d = 36.00 + (288.00 - 36.00) * (3.00 - 0.45) / (3.00)", "250.20", "kN", ""},
    {"Vc", "Vc = (1/6) * √fc * bw * d", "Vc = (1/6) * √25.00 * 300.00 * 450.00", "112.50", "kN", ""},
    {"Vs", "Vs = Vu_d / Φ - Vc", "Vs = 250.20 / 0.75 - 112.50", "221.10", "kN", ""},
    {"Vs_max", "Vs_max = 0.66 * √fc * bw * d", "Vs_max = 0.66 * √25.00 * 300.00 * 450.00", "445.50", "kN", ""},
    {"Stirrups Needed Check", "اگر Vu_d < 0.5 * Φ * Vc نیاز به خاموت نیست",
     "Vu_d = 250.20 < 0.5 * 0.75 * 112.50 : Minimum stirrups are needed.", "Minimum stirrups are needed.", "", ""},
    {"Max Shear Check", "Vs <= Vs_max", "221.10 <= 445.50 : Vs <= Vs_max is satisfied.", "Vs <= Vs_max is satisfied.",
     "", ""},
};

// S = 127.88 drops to the multiple of 50 below it, 100, and S_max = 450 / 2 = 225 drops to S_prime
// = 200. S_prime gives Vn = 190.40, and X2 is the distance from mid-span to where the shear line
// reaches that Vn: 3 * 154.40 / 252 = 1.84. X1 is the rest of the half span: 3 - 1.84 - 0.45 =
// 0.71. A rounded spacing prints as a whole number, a real one with two decimals.
const std::vector<QStringList> kLastTwelve = {
    {"Av_s", "Av_s = n * 0.25 * π * ds²", "Av_s = 2.00 * 0.25 * π * 10.00²", "157.08", "mm²", ""},
    {"S", "S = (Av_s * fyt * d) / (Vs * 1000)", "S = (157.08 * 400.00 * 450.00) / (221.10 * 1000)", "127.88", "mm", ""},
    {"S_rounded", "S_rounded = ضریب 50 میلیمتر", "S_rounded = 100.00", "100", "mm", ""},
    {"S_max", "اگر Vs <= 2*Vc: min(d/2, 600) وگرنه min(d/4, 300)", "S_max = 225.00", "225.00", "mm", ""},
    {"S_max Check", "S_rounded <= S_max ?", "100.00 <= 225.00 : S <= S_max is satisfied.", "S <= S_max is satisfied.",
     "", ""},
    {"S_final", "S_final = min(S_rounded, S_max)", "S_final = 100.00", "100", "mm", ""},
    {"Min Steel Check", "S_rounded <= min(Av_s*fyt / (0.062*sqrt(fc)*bw), Av_s*fyt / (0.35*bw))",
     QString("100.00 <= min(157.08*400.00/(0.062*sqrt(25.00)*300.00), 157.08*400.00/(0.35*300.00)) : ") + kMinSteelOk,
     kMinSteelOk, "", ""},
    {"S_prime", "S_prime = ضریب 50 میلیمتر کمتر از S_max", "S_prime = 200.00", "200", "mm", ""},
    {"V's", "V's = Av_s * fyt * d / S_prime / 1000", "V's = 157.08 * 400.00 * 450.00 / 200.00 / 1000", "141.37", "kN",
     ""},
    {"Vn", "Vn = Φ * (Vc + V's)", "Vn = 0.75 * (112.50 + 141.37)", "190.40", "kN", ""},
    {"X2", "X2 = Ln * 0.5 * (Vn - Vu_middle) / (Vu - Vu_middle)", "X2 = 3.00 * (190.40 - 36.00) / (288.00 - 36.00)",
     "1.84", "m", "Non-Critical Shear Area"},
    {"X1", "X1 = Ln/2 - X2 - d/1000", "X1 = 3.00 - 1.84 - 0.45", "0.71", "m", "Critical Shear Area"},
};

std::vector<QStringList> cells(const Calculated<PlotValues>& c, Language language) {
  // The language picks just the parameter names here; the messages were fixed when the design was
  // calculated.
  const QStringList names = texts().list(language, "param_names");
  std::vector<QStringList> out;
  for (const ResultRow& r : c.steps.rows) out.push_back(row_cells(r, names));
  return out;
}

Calculated<PlotValues> calculated(const Inputs& in, Language language = Language::en) {
  Outcome<Calculated<PlotValues>> c = calculate(in, language);
  // A failure is recorded but does not end the test; the caller gets an empty result, so value()
  // is not called on a failed outcome.
  EXPECT_TRUE(c.ok()) << (c.ok() ? "" : c.message().toStdString());
  return c.ok() ? c.value() : Calculated<PlotValues>{};
}

// The figures' items of a kind, in the order they were added.
template <class Item>
std::vector<const Item*> items(const plot::Figure& figure) {
  // Searches the first axes alone. Order matters, because the tests pair items with their expected
  // values by position.
  return figure.axes.at(0).all<Item>();
}

}  // namespace

TEST(StirrupDesign, WorkedExampleTwentyOneRows) {
  const std::vector<QStringList> got = cells(calculated(kExample), Language::en);
  std::vector<QStringList> expected = kFirstNine;
  expected.insert(expected.end(), kLastTwelve.begin(), kLastTwelve.end());
  ASSERT_EQ(got.size(), 21u);
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(got[i], expected[i]) << "row " << i + 1;
}

TEST(StirrupDesign, HeavyLoadsStopAfterNineRows) {
  Inputs in = kExample;
  // Wu = 1.2 * 100 + 1.6 * 100 = 280, so Vu = 840, Vu_middle = 120 and Vu_d = 732. Then Vs = 732 /
  // 0.75 - 112.5 = 863.5, past Vs_max.
  in.Wd = in.WL = 100;
  const Calculated<PlotValues> c = calculated(in);
  const std::vector<QStringList> got = cells(c, Language::en);
  ASSERT_EQ(got.size(), 9u);
  EXPECT_EQ(got[5][3], "863.50");
  EXPECT_EQ(got[6][3], "445.50");
  EXPECT_EQ(got[8], (QStringList{"Max Shear Check", "Vs <= Vs_max",
                                 "863.50 <= 445.50 : Vs > Vs_max! Subsequent calculations stopped.",
                                 "Vs > Vs_max! Subsequent calculations stopped.", "", ""}));
  EXPECT_FALSE(c.payload.regions.has_value());
  EXPECT_DOUBLE_EQ(c.payload.Vu, 840);
}

TEST(StirrupDesign, PersianMessagesAndNames) {
  const Calculated<PlotValues> c = calculated(kExample, Language::fa);
  const std::vector<QStringList> got = cells(c, Language::fa);
  EXPECT_EQ(got[7][0], QString::fromUtf8("چک نیاز به خاموت"));
  EXPECT_EQ(got[7][3], QString::fromUtf8("نیاز به خاموت حداقل وجود دارد."));
  EXPECT_EQ(got[13][0], QString::fromUtf8("چک S_max"));
  EXPECT_EQ(got[13][3], QString::fromUtf8("S <= S_max برقرار است."));
  EXPECT_EQ(got[19][5], QString::fromUtf8("ناحیه غیر بحرانی برای برش"));
  EXPECT_EQ(got[20][5], QString::fromUtf8("ناحیه بحرانی برش"));
  EXPECT_TRUE(texts().unmatched_keys().isEmpty());
}

TEST(StirrupDesign, SpacingAgainstItsLimit) {
  struct Case {
    const char* name;
    double Wd;
    const char* s_rounded;
    const char* check;
    const char* s_final;
  };
  // d = 400: S_max = 200.00 (real, d/2).
  const Case cases[] = {
      {"S_rounded equal to S_max: satisfied, S_final whole", 35, "200", "S <= S_max is satisfied.", "200"},
      {"S_rounded above S_max: S_final is the real S_max", 30, "300", "S > S_max, S_final set to S_max.", "200.00"},
  };
  // Vc is 100 for this beam. Wd = 35 gives Vs = 103.2 and S = 243.5, rounded down to 200, which
  // equals S_max and is accepted. Wd = 30 gives Vs = 82.4 and S = 305, rounded down to 300, so
  // S_final falls back to S_max and prints as the real number 200.00.
  for (const Case& c : cases) {
    const Inputs in{c.Wd, 10, 6, 400, 300, 25, 2, 10, 400};
    const std::vector<QStringList> got = cells(calculated(in), Language::en);
    ASSERT_EQ(got.size(), 21u) << c.name;
    EXPECT_EQ(got[11][3], c.s_rounded) << c.name;
    EXPECT_EQ(got[13][3], c.check) << c.name;
    EXPECT_EQ(got[14][3], c.s_final) << c.name;
  }
}

TEST(StirrupDesign, LightLoadsTakeTheSpacingFromTheLimits) {
  // Vu_d / φ below Vc: Vs < 0. The spacing comes from S_max and minimum steel, never negative,
  // and the regions stay within the half span.
  const Inputs in{1, 1, 6, 450, 300, 25, 2, 10, 400};
  // Vu_d is 7.32, so Vs = 7.32 / 0.75 - 112.5 = -102.74. It is also below 0.5 * 0.75 * 112.5 =
  // 42.19, so no minimum stirrups are called for.
  const Calculated<PlotValues> c = calculated(in);
  const std::vector<QStringList> got = cells(c, Language::en);
  ASSERT_EQ(got.size(), 21u);
  EXPECT_EQ(got[5][3], "-102.74");
  EXPECT_EQ(got[7][3], "No minimum stirrups needed.");
  // The text names three limits but shows two numbers, because 598.40 is already the smaller of
  // the two steel limits, 675.6 and 598.4. S_max = 225 governs and is rounded down to 200.
  EXPECT_EQ(got[10][2],
            "Vs = -102.74 <= 0: S = min(S_max, Av_s*fyt / (0.062*sqrt(fc)*bw), Av_s*fyt / (0.35*bw)) = "
            "min(225.00, 598.40)");
  EXPECT_EQ(got[10][3], "225.00");
  EXPECT_EQ(got[11][3], "200");
  EXPECT_EQ(got[14][3], "200");
  EXPECT_EQ(got[15][3], kMinSteelOk);
  EXPECT_EQ(got[19][3], "2.55");
  // Vn is far above the whole shear line, which would put X2 at 78.83 m, so X2 is held to 3 - 0.45
  // = 2.55. That leaves X1 = 3 - 2.55 - 0.45 = 0.
  EXPECT_EQ(got[19][2],
            "X2 = 3.00 * (190.40 - 1.20) / (8.40 - 1.20) = 78.83; 0 <= X <= Ln/2 - d/1000 = 2.55");
  EXPECT_EQ(got[20][3], "0.00");
  ASSERT_TRUE(c.payload.regions.has_value());
  EXPECT_DOUBLE_EQ(c.payload.regions->X1, 0.0);
  EXPECT_NEAR(c.payload.regions->X2, 2.55, 1e-12);
}

TEST(StirrupDesign, FailuresInsteadOfImpossibleNumbers) {
  struct Case {
    const char* name;
    Inputs in;
    const char* message;
  };
  // With n = 0.01, Av_s is 0.785 and S is 0.64, and the multiple of 50 below that is 0. In the
  // second case 1.2e308 + 1.6e308 passes the largest double. Both end as a failed outcome with a
  // message, not as rows.
  const Case cases[] = {
      {"a spacing below 50 mm rounds to zero", {40, 30, 6, 450, 300, 25, 0.01, 10, 400},
       "stirrup spacing S = 0.64 mm rounds down to 0 mm"},
      {"an overflowing load", {1e308, 1e308, 6, 450, 300, 25, 2, 10, 400}, "math range error"},
  };
  for (const Case& c : cases) {
    const Outcome<Calculated<PlotValues>> r = calculate(c.in, Language::en);
    ASSERT_FALSE(r.ok()) << c.name;
    EXPECT_EQ(r.message(), c.message) << c.name;
  }
}

TEST(StirrupDesign, ShearDiagramOfTheWorkedExample) {
  const plot::Figure figure = shear_diagram_figure(calculated(kExample).payload);
  const plot::Axes& axes = figure.axes.at(0);
  // The right half mirrors the left about x = 3 with the sign turned. Each half is its own line,
  // so no stroke joins 36 and -36 at mid-span.
  const std::vector<QPointF> left{{0, 288}, {0.45, 250.2}, {3, 36}};
  const std::vector<QPointF> right{{3, -36}, {5.55, -250.2}, {6, -288}};
  const auto lines = items<plot::Line>(figure);
  ASSERT_EQ(lines.size(), 2u);
  ASSERT_EQ(lines[0]->x.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(lines[0]->x[i], left[i].x(), 1e-9);
    EXPECT_NEAR(lines[0]->y[i], left[i].y(), 1e-9);
    EXPECT_NEAR(lines[1]->x[i], right[i].x(), 1e-9);
    EXPECT_NEAR(lines[1]->y[i], right[i].y(), 1e-9);
  }
  EXPECT_EQ(lines[0]->stroke.color, QColor(0, 0, 255));
  EXPECT_EQ(lines[0]->stroke.style, plot::LineStyle::solid);
  const auto mid = items<plot::ReferenceLine>(figure);
  ASSERT_EQ(mid.size(), 1u);
  EXPECT_DOUBLE_EQ(mid[0]->value, 3);
  struct Expected {
    const char* text;
    QPointF point, text_at;
  };
  // A text sits 5 kN beyond its point, above a positive value and below a negative one, and 0.1 m
  // to the right. The last is the exception: its point is the right end of the beam, and its text
  // goes 0.1 m to the left.
  const Expected annotations[] = {
      {"Vu = 288.00 kN", {0, 288}, {0.1, 293}},
      {"Vu_d = 250.20 kN", {0.45, 250.2}, {0.55, 255.2}},
      {"Vu_middle = 36.00 kN", {3, 36}, {3.1, 41}},
      {"Vu_middle = -36.00 kN", {3, -36}, {3.1, -41}},
      {"Vu_d = -250.20 kN", {5.55, -250.2}, {5.65, -255.2}},
      {"Vu = -288.00 kN", {6, -288}, {5.9, -293}},
  };
  const auto notes = items<plot::Annotation>(figure);
  ASSERT_EQ(notes.size(), 6u);
  for (size_t i = 0; i < 6; ++i) {
    const plot::Annotation& a = *notes[i];
    EXPECT_EQ(a.text, annotations[i].text);
    EXPECT_NEAR(a.point.x(), annotations[i].point.x(), 1e-9) << a.text.toStdString();
    EXPECT_NEAR(a.point.y(), annotations[i].point.y(), 1e-9) << a.text.toStdString();
    EXPECT_NEAR(a.text_at.x(), annotations[i].text_at.x(), 1e-9) << a.text.toStdString();
    EXPECT_NEAR(a.text_at.y(), annotations[i].text_at.y(), 1e-9) << a.text.toStdString();
    EXPECT_DOUBLE_EQ(a.arrow.shrink, 0.05);
  }
  EXPECT_EQ(axes.x.label, "Length (m)");
  EXPECT_EQ(axes.y.label, "Shear Force (kN)");
  EXPECT_EQ(axes.title, "Shear Diagram");
  EXPECT_TRUE(axes.grid.shown);
}

TEST(StirrupDesign, StirrupRegionsOfTheWorkedExample) {
  const plot::Figure figure = stirrup_regions_figure(calculated(kExample).payload);
  EXPECT_DOUBLE_EQ(figure.width_inches, 10);
  EXPECT_DOUBLE_EQ(figure.height_inches, 2);
  EXPECT_EQ(figure.axes.at(0).x.max, 6.0);
  // Recomputed in full precision, because the table's 1.84 is too coarse for the 1e-4 tolerance
  // below. The 36 is Vu_middle and the 252 is Vu - Vu_middle.
  const double X2 = 3.0 * (0.75 * (112.5 + 2 * 0.25 * M_PI * 100 * 400 * 450 / 200 / 1000) - 36) / 252;
  const double X1 = 3.0 - X2 - 0.45;
  struct Band {
    double x, length;
    const char* face;
    QColor rgb;
  };
  // The first band spans the whole beam and the regions lie within it, leaving 0.45 m uncovered at
  // both ends. The right half mirrors the left, so its X2 band starts at mid-span and its X1 band
  // ends at 6 - 0.45 = 5.55.
  const Band bands[] = {
      {0, 6, "lightgray", QColor(211, 211, 211)},
      {0.45, X1, "gray", QColor(128, 128, 128)},
      {0.45 + X1, X2, "darkgray", QColor(169, 169, 169)},
      {3.0, X2, "darkgray", QColor(169, 169, 169)},
      {6 - 0.45 - X1, X1, "gray", QColor(128, 128, 128)},
  };
  const auto rects = items<plot::Rectangle>(figure);
  ASSERT_EQ(rects.size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_NEAR(rects[i]->x, bands[i].x, 1e-4) << i;
    EXPECT_NEAR(rects[i]->width, bands[i].length, 1e-4) << i;
    EXPECT_EQ(rects[i]->style.fill, plot::named_color(bands[i].face));
    EXPECT_EQ(rects[i]->style.fill, bands[i].rgb);
    EXPECT_EQ(rects[i]->style.edge, QColor(0, 0, 0));
    EXPECT_DOUBLE_EQ(rects[i]->y, 0.4);
    EXPECT_DOUBLE_EQ(rects[i]->height, 0.2);
  }
  struct Text {
    const char* text;
    double x, y;
  };
  // A region has its spacing above the band and its name below, both centred on it. X1 carries
  // S_final = 100 and X2 the wider S_prime = 200. Regions come first, from left to right, then the
  // texts of the two unreinforced ends.
  const Text texts[] = {
      {"Φ10.0@( 100 )", 0.45 + X1 / 2, 0.7}, {"X1", 0.45 + X1 / 2, 0.2},
      {"Φ10.0@( 200 )", 0.45 + X1 + X2 / 2, 0.7}, {"X2", 0.45 + X1 + X2 / 2, 0.2},
      {"Φ10.0@( 200 )", 3 + X2 / 2, 0.7}, {"X2", 3 + X2 / 2, 0.2},
      {"Φ10.0@( 100 )", 5.55 - X1 / 2, 0.7}, {"X1", 5.55 - X1 / 2, 0.2},
      {"No Reinforcement (up to d)", 0.225, 0.3}, {"No Reinforcement (up to d)", 5.775, 0.3},
      {"d", 0.225, 0.1}, {"d", 5.775, 0.1},
  };
  const auto labels = items<plot::Text>(figure);
  ASSERT_EQ(labels.size(), 12u);
  for (size_t i = 0; i < 12; ++i) {
    EXPECT_EQ(labels[i]->text, QString::fromUtf8(texts[i].text)) << i;
    EXPECT_NEAR(labels[i]->at.x(), texts[i].x, 1e-4) << i;
    EXPECT_DOUBLE_EQ(labels[i]->at.y(), texts[i].y) << i;
    EXPECT_DOUBLE_EQ(labels[i]->style.size, 10);
  }
}

TEST(StirrupDesign, RegionsNeverRunBackwards) {
  // Light loads: X1 is empty and draws nothing; the X2 bands fill the half spans beyond d.
  const auto bands =
      items<plot::Rectangle>(stirrup_regions_figure(calculated({1, 1, 6, 450, 300, 25, 2, 10, 400}).payload));
  // The beam and one X2 band for each half; a count of five would mean that empty X1 bands were
  // added.
  ASSERT_EQ(bands.size(), 3u);
  for (const plot::Rectangle* b : bands) EXPECT_GT(b->width, 0.0);
  EXPECT_NEAR(bands[1]->x, 0.45, 1e-12);
  EXPECT_NEAR(bands[1]->width, 2.55, 1e-12);
  EXPECT_NEAR(bands[2]->x, 3.0, 1e-12);
  EXPECT_EQ(items<plot::Text>(stirrup_regions_figure(calculated({1, 1, 6, 450, 300, 25, 2, 10, 400}).payload))[0]->text,
            QString::fromUtf8("Φ10.0@( 200 )"));
}

TEST(StirrupDesign, SpacingLabelsKeepTheirKind) {
  // The flag marks a whole spacing, printed without decimals, while a real one keeps its .0. The
  // diameter shows a decimal either way.
  EXPECT_EQ(spacing_label(10, Spacing{100, true}.label_text()), QString::fromUtf8("Φ10.0@( 100 )"));
  EXPECT_EQ(spacing_label(12.5, Spacing{225, false}.label_text()), QString::fromUtf8("Φ12.5@( 225.0 )"));
  EXPECT_EQ(spacing_label(10, Spacing{600, true}.label_text()), QString::fromUtf8("Φ10.0@( 600 )"));
}

TEST(StirrupDesign, DepthPastMidSpanLeavesNoRegions) {
  // Ln / 2 = 0.4 is less than d = 0.45 m, so the limit on X1 and X2 would be -0.05 and is taken as
  // 0. That leaves just the beam band to draw.
  const Calculated<PlotValues> c = calculated({40, 30, 0.8, 450, 300, 25, 2, 10, 400});
  const std::vector<QStringList> got = cells(c, Language::en);
  ASSERT_EQ(got.size(), 21u);
  EXPECT_EQ(got[19][3], "0.00");
  EXPECT_EQ(got[20][3], "0.00");
  EXPECT_TRUE(got[20][2].endsWith("; 0 <= X <= Ln/2 - d/1000 = 0.00")) << got[20][2].toStdString();
  const auto bands = items<plot::Rectangle>(stirrup_regions_figure(c.payload));
  ASSERT_EQ(bands.size(), 1u);
  EXPECT_EQ(bands[0]->style.fill, plot::named_color("lightgray"));
}

TEST(StirrupDesign, FiguresCarryThePlotData) {
  const PlotValues values = calculated(kExample).payload;
  const plot::Figure diagram = shear_diagram_figure(values);
  // The diagram keeps the default figure width, whereas the regions figure sets its own 10 by 2
  // inches.
  EXPECT_DOUBLE_EQ(diagram.width_inches, plot::Figure().width_inches);
  ASSERT_EQ(diagram.axes.size(), 1u);
  const plot::Axes& a = diagram.axes[0];
  const auto lines = a.all<plot::Line>();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]->stroke.color, QColor(0, 0, 255));
  ASSERT_EQ(lines[1]->y.size(), 3u);
  EXPECT_NEAR(lines[1]->y[1], -250.2, 1e-9);
  EXPECT_NEAR(lines[1]->x[1], 5.55, 1e-9);
  const auto mid = a.all<plot::ReferenceLine>();
  ASSERT_EQ(mid.size(), 1u);
  EXPECT_EQ(mid[0]->orientation, plot::ReferenceLine::Orientation::vertical);
  EXPECT_EQ(mid[0]->stroke.style, plot::LineStyle::dashed);
  const auto notes = a.all<plot::Annotation>();
  ASSERT_EQ(notes.size(), 6u);
  EXPECT_EQ(notes[5]->text, "Vu = -288.00 kN");
  EXPECT_TRUE(notes[5]->arrow.filled_head);
  EXPECT_DOUBLE_EQ(notes[5]->arrow.shrink, 0.05);
  EXPECT_EQ(a.title, "Shear Diagram");
  EXPECT_TRUE(a.grid.shown);

  const plot::Figure regions = stirrup_regions_figure(values);
  EXPECT_DOUBLE_EQ(regions.width_inches, 10);
  EXPECT_DOUBLE_EQ(regions.height_inches, 2);
  const plot::Axes& r = regions.axes[0];
  EXPECT_TRUE(r.axis_hidden);
  EXPECT_EQ(r.x.min, 0.0);
  // The x range ends at Ln in metres, while y is a bare scale up to 1, on which the bands fill 0.4
  // to 0.6.
  EXPECT_EQ(r.x.max, 6.0);
  EXPECT_EQ(r.y.max, 1.0);
  const auto rects = r.all<plot::Rectangle>();
  ASSERT_EQ(rects.size(), 5u);
  EXPECT_EQ(rects[0]->style.fill, plot::named_color("lightgray"));
  EXPECT_EQ(rects[1]->style.fill, plot::named_color("gray"));
  EXPECT_EQ(rects[2]->style.fill, plot::named_color("darkgray"));
  EXPECT_EQ(rects[2]->style.edge, QColor(Qt::black));
  const auto texts = r.all<plot::Text>();
  ASSERT_EQ(texts.size(), 12u);
  EXPECT_EQ(texts[0]->text, QString::fromUtf8("Φ10.0@( 100 )"));
  EXPECT_EQ(texts[0]->style.halign, plot::HAlign::center);
  EXPECT_DOUBLE_EQ(texts[0]->style.size, 10);
}

TEST(StirrupDesign, ShearAtDExactlyHalfPhiVcNeedsMinimumStirrups) {
  // Vu_d = 125 = 0.5 · 0.75 · Vc with Vc = 333.33 (fc 16, bw 1000, d 500), exactly in doubles.
  const Calculated<PlotValues> c = calculated({200, 5, 2, 500, 1000, 16, 2, 10, 400});
  // Wu = 248 gives Vu = 248, and with Vu_middle = 2 that makes Vu_d = 2 + 246 * 0.5 = 125. The
  // comparison is a strict Vu_d < limit, so equality still needs stirrups.
  const std::vector<QStringList> got = cells(c, Language::en);
  EXPECT_EQ(got[3][3], "125.00");
  EXPECT_EQ(got[4][3], "333.33");
  EXPECT_EQ(got[7][3], "Minimum stirrups are needed.");
  // Wd lower by 0.01 brings Vu_d to 124.994, just under the limit.
  const Calculated<PlotValues> lighter = calculated({199.99, 5, 2, 500, 1000, 16, 2, 10, 400});
  EXPECT_EQ(cells(lighter, Language::en)[7][3], "No minimum stirrups needed.");
}
