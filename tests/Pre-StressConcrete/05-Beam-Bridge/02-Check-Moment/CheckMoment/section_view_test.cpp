#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Pre-StressConcrete/05-Beam-Bridge/02-Check-Moment/CheckMoment/check_moment_example.h"
#include "Pre-StressConcrete/05-Beam-Bridge/02-Check-Moment/CheckMoment/section_view.h"
#include "Pre-StressConcrete/extreme_inputs.h"
#include "support/label_checks.h"
#include "support/qt_printers.h"

using namespace corvalen;
using namespace corvalen::CheckMoment;
using check_moment_testing::default_inputs;

namespace {

constexpr int kWidth = 500, kHeight = 600;  // the view's smallest size

SectionPicture layout(const SectionView& view, int width = kWidth, int height = kHeight) {
  const plot::TextMeasure m = corvalen::testing::test_measure();
  return layout_section_view(view, width, height, {m, m});
}

SectionView view_of(const Inputs& in) {
  const auto view = make_section_view(section_view_inputs(in));
  EXPECT_TRUE(view.ok());
  return view.value();
}

std::vector<int> lefts(const SectionPicture& p, const QColor& edge) {
  std::vector<int> x;
  for (const PaintedCircle& c : p.circles)
    if (c.edge == edge) x.push_back(c.box.left());
  return x;
}

const PaintedText* text_starting(const SectionPicture& p, const QString& start) {
  for (const PaintedText& t : p.texts)
    if (t.label.text.startsWith(start)) return &t;
  return nullptr;
}

std::vector<plot::PlacedLabel> labels_of(const SectionPicture& p) {
  std::vector<plot::PlacedLabel> labels;
  for (const PaintedText& t : p.texts) labels.push_back(t.label);
  return labels;
}

QRectF section_box(const SectionPicture& p) {
  QRectF box;
  for (const QPoint& corner : p.outline) box = box.united(QRectF(QPointF(corner), QSizeF(0.5, 0.5)));
  return box;
}

}  // namespace

TEST(SectionView, TakesWhatItIsHandedAtOpening) {
  Inputs in = default_inputs();
  in.bw = 0;
  in.Hf = -5;
  in.nb = 3.9;
  in.Asp_i = 0;
  const SectionView v = view_of(in);
  EXPECT_EQ(v.bw, 1000.0);  // b where bw is not positive
  EXPECT_EQ(v.hf, 800.0);   // H where hf is not positive
  EXPECT_EQ(v.nb, 3);
  EXPECT_EQ(v.strand_d, 12.7);
  EXPECT_NEAR(view_of(default_inputs()).strand_d, 2.0 * std::sqrt(98.7 / M_PI), 1e-12);
}

TEST(SectionView, CountsThatAreNoWholeNumbersOpenNothing) {
  for (double count : {std::nan(""), std::numeric_limits<double>::infinity(), 1e12}) {
    Inputs in = default_inputs();
    in.nb_prime = count;
    EXPECT_FALSE(make_section_view(section_view_inputs(in)).ok()) << count;
  }
}

// The texts beside the section need 135 px on its right ("Tension (ds=750.0)" at 7 px a character,
// 5 px from the section, 4 px from the view's edge): the section narrows from 0.38 to 0.305 px per
// mm so that they stay inside the 500 px view, centred between the 60 px left margin and them.
TEST(SectionView, RectangleCentredWithItsBarsAndStrands) {
  const SectionPicture p = layout(view_of(default_inputs()));
  EXPECT_DOUBLE_EQ(p.scale, 0.305);
  EXPECT_EQ(p.outline, (std::vector<QPoint>{{60, 178}, {365, 178}, {365, 422}, {60, 422}}));
  // Four 25 mm bars at ds 750 across the width, 15 px (50 mm) clear of the sides.
  EXPECT_EQ(lefts(p, QColor(200, 0, 0)), (std::vector<int>{71, 162, 254, 345}));
  EXPECT_EQ(p.circles.front().box, QRect(71, 402, 7, 7));
  EXPECT_EQ(p.circles.front().fill, QColor(255, 200, 200));
  ASSERT_NE(text_starting(p, "Tension"), nullptr);
  EXPECT_EQ(text_starting(p, "Tension")->label.text, "Tension (ds=750.0)");
  EXPECT_EQ(text_starting(p, "Tension")->label.box.left(), 370.0);  // 5 px right of the section
  EXPECT_EQ(text_starting(p, "Tension")->color, QColor(Qt::darkRed));
  EXPECT_EQ(text_starting(p, "Comp")->label.text, "Comp (ds'=60.0)");
  EXPECT_EQ(text_starting(p, "Strands")->label.text, "Strands (dp=700.0)");
  EXPECT_EQ(text_starting(p, "b = ")->label.text, "b = 1000.0 mm");
  EXPECT_TRUE(text_starting(p, "b = ")->dimension);
  EXPECT_EQ(text_starting(p, "H = ")->label.text, "H = 800.0 mm");
  EXPECT_TRUE(text_starting(p, "H = ")->label.turned);
  EXPECT_EQ(text_starting(p, "hf="), nullptr);
  EXPECT_FALSE(text_starting(p, "Tension")->dimension);
  // b over the section, H left of it, both on lines outside the outline.
  ASSERT_EQ(p.dimensions.size(), 2u);
  EXPECT_EQ(p.dimensions[0].side, plot::Side::above);
  EXPECT_LT(p.dimensions[0].line.y1(), 178.0);
  EXPECT_EQ(p.dimensions[1].side, plot::Side::left);
  EXPECT_LT(p.dimensions[1].line.x1(), 60.0);
  EXPECT_TRUE(corvalen::testing::labels_clear(labels_of(p), QSizeF(kWidth, kHeight), {section_box(p)}));
}

// With room beside the section the scale is the 60 px margin's.
TEST(SectionView, WideViewKeepsTheSixtyPixelMargin) {
  const SectionPicture p = layout(view_of(default_inputs()), 1600, 900);
  EXPECT_DOUBLE_EQ(p.scale, (900.0 - 120.0) / 800.0);
}

TEST(SectionView, TeeSpreadsCompressionBarsInTheFlangeAndTensionBarsInTheWeb) {
  Inputs in = default_inputs();
  in.section = SectionShape::tee;
  in.b = 600;
  in.bw = 300;
  in.Hf = 100;
  const SectionPicture p = layout(view_of(in));
  // Right: 135 px for the texts; left: the H line in the second lane and its turned label, 79 px.
  EXPECT_DOUBLE_EQ(p.scale, (500.0 - 79.0 - 135.0) / 600.0);
  const double s = p.scale;
  const QRectF box = section_box(p);
  EXPECT_NEAR(box.width(), 600 * s, 1.0);
  // The flange over the web, the web centred under it.
  EXPECT_EQ(p.outline.size(), 8u);
  EXPECT_NEAR(p.outline[3].x() - p.outline[6].x(), 300 * s, 1.0);
  const std::vector<int> comp = lefts(p, QColor(0, 0, 200)), tension = lefts(p, QColor(200, 0, 0));
  ASSERT_EQ(comp.size(), 2u);
  ASSERT_EQ(tension.size(), 4u);
  EXPECT_LT(comp.front(), p.outline[6].x());   // over the flange, beyond the web
  EXPECT_GT(tension.front(), p.outline[6].x());  // within the web
  const PaintedCircle& strand = p.circles.back();
  EXPECT_EQ(strand.fill, QColor(Qt::black));
  EXPECT_NEAR(strand.box.center().x(), (p.outline[3].x() + p.outline[6].x()) / 2.0, 1.0);  // the web's middle
  EXPECT_EQ(text_starting(p, "hf=")->label.text, "hf=100.0");
  EXPECT_EQ(text_starting(p, "bw = ")->label.text, "bw = 300.0");
  ASSERT_EQ(p.dimensions.size(), 4u);  // b, hf, bw, H
  EXPECT_TRUE(corvalen::testing::labels_clear(labels_of(p), QSizeF(kWidth, kHeight), {section_box(p)}));

  in.ds_prime = 150;  // below the flange: across the web
  const SectionPicture deep = layout(view_of(in));
  for (int left : lefts(deep, QColor(0, 0, 200))) EXPECT_GT(left, deep.outline[6].x());
}

TEST(SectionView, OneBarSitsInTheMiddle) {
  Inputs in = default_inputs();
  in.nb = 1;
  in.nb_prime = 0;
  const SectionPicture p = layout(view_of(in));
  const QRectF box = section_box(p);
  ASSERT_EQ(lefts(p, QColor(200, 0, 0)).size(), 1u);
  EXPECT_NEAR(p.circles.front().box.center().x(), box.center().x(), 2.0);
  EXPECT_TRUE(lefts(p, QColor(0, 0, 200)).empty());
}

TEST(SectionView, WithoutWidthItDrawsAtScaleOne) {
  Inputs in = default_inputs();
  in.b = 0;
  const SectionPicture p = layout(view_of(in));
  EXPECT_EQ(p.scale, 1.0);
  EXPECT_EQ(text_starting(p, "b = ")->label.text, "b = 0.0 mm");
}

// A billion bars draw as the pixel columns they cover, once each, not a billion circles.
TEST(SectionView, CountsBeyondThePixelsDrawWhatShows) {
  Inputs in = default_inputs();
  in.nb = 1e9;
  const SectionPicture p = layout(view_of(in));
  const std::vector<int> x = lefts(p, QColor(200, 0, 0));
  ASSERT_FALSE(x.empty());
  EXPECT_EQ(x.front(), 71);
  EXPECT_EQ(x.back(), 345);
  EXPECT_EQ(x.size(), 345u - 71u + 1u);
}

// Whatever it is handed, the picture stays within the pixels a painter takes and a few thousand
// circles at the most.
TEST(SectionView, ExtremeInputsDrawABoundedPicture) {
  for (SectionShape shape : {SectionShape::rectangular, SectionShape::tee}) {
    SectionViewInputs base = section_view_inputs(default_inputs());
    base.shape = shape;
    corvalen::prestressed_testing::for_each_extreme(
        base,
        {&SectionViewInputs::b, &SectionViewInputs::H, &SectionViewInputs::bw, &SectionViewInputs::hf,
         &SectionViewInputs::n_Strand, &SectionViewInputs::Asp_i, &SectionViewInputs::dp, &SectionViewInputs::nb,
         &SectionViewInputs::ds, &SectionViewInputs::db, &SectionViewInputs::nb_prime, &SectionViewInputs::db_prime,
         &SectionViewInputs::ds_prime},
        [](const SectionViewInputs& in, const std::string& where) {
          const auto view = make_section_view(in);
          if (!view.ok()) return;
          const SectionPicture p = layout(view.value());
          EXPECT_LE(p.circles.size(), 2u * (kWidth + 1) + 1) << where;
        });
  }
}
