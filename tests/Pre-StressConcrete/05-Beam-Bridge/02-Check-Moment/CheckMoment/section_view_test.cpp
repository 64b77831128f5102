#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Pre-StressConcrete/05-Beam-Bridge/02-Check-Moment/CheckMoment/check_moment_example.h"
#include "Pre-StressConcrete/05-Beam-Bridge/02-Check-Moment/CheckMoment/section_view.h"
#include "Pre-StressConcrete/extreme_inputs.h"
#include "support/qt_printers.h"

using namespace corvalen;
using namespace corvalen::CheckMoment;
using check_moment_testing::default_inputs;

namespace {

constexpr int kWidth = 500, kHeight = 600;  // the view's smallest size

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
    if (t.text.startsWith(start)) return &t;
  return nullptr;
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

TEST(SectionView, RectangleCentredWithItsBarsAndStrands) {
  const SectionPicture p = layout_section_view(view_of(default_inputs()), kWidth, kHeight);
  EXPECT_DOUBLE_EQ(p.scale, 0.38);
  EXPECT_EQ(p.outline, (std::vector<QPoint>{{60, 148}, {440, 148}, {440, 452}, {60, 452}}));
  // Four 25 mm bars at ds 750 across the width, 19 px (50 mm) clear of the sides.
  EXPECT_EQ(lefts(p, QColor(200, 0, 0)), (std::vector<int>{74, 188, 302, 416}));
  EXPECT_EQ(p.circles.front().box, QRect(74, 428, 9, 9));
  EXPECT_EQ(p.circles.front().fill, QColor(255, 200, 200));
  ASSERT_NE(text_starting(p, "Tension"), nullptr);
  EXPECT_EQ(text_starting(p, "Tension")->text, "Tension (ds=750.0)");
  EXPECT_EQ(text_starting(p, "Tension")->at, QPoint(445, 433));
  EXPECT_EQ(text_starting(p, "Tension")->color, QColor(Qt::darkRed));
  EXPECT_EQ(text_starting(p, "Comp")->text, "Comp (ds'=60.0)");
  EXPECT_EQ(text_starting(p, "Strands")->text, "Strands (dp=700.0)");
  EXPECT_EQ(text_starting(p, "b = ")->text, "b = 1000.0 mm");
  EXPECT_TRUE(text_starting(p, "b = ")->dimension);
  EXPECT_EQ(text_starting(p, "H = ")->text, "H = 800.0 mm");
  EXPECT_EQ(text_starting(p, "hf="), nullptr);
  EXPECT_FALSE(text_starting(p, "Tension")->dimension);
}

TEST(SectionView, TeeSpreadsCompressionBarsInTheFlangeAndTensionBarsInTheWeb) {
  Inputs in = default_inputs();
  in.section = SectionShape::tee;
  in.b = 600;
  in.bw = 300;
  in.Hf = 100;
  const SectionPicture p = layout_section_view(view_of(in), kWidth, kHeight);
  EXPECT_DOUBLE_EQ(p.scale, 0.6);
  EXPECT_EQ(p.outline, (std::vector<QPoint>{{70, 60}, {430, 60}, {430, 120}, {340, 120}, {340, 540}, {160, 540},
                                             {160, 120}, {70, 120}}));
  EXPECT_EQ(lefts(p, QColor(0, 0, 200)), (std::vector<int>{94, 394}));             // over b, 30 px in
  EXPECT_EQ(lefts(p, QColor(200, 0, 0)), (std::vector<int>{179, 221, 263, 305}));  // over bw, 27 px in
  const PaintedCircle& strand = p.circles.back();
  EXPECT_EQ(strand.fill, QColor(Qt::black));
  EXPECT_EQ(strand.box, QRect(246, 476, 6, 6));  // centred at the web's middle (250, 480), 6.7 px across
  EXPECT_EQ(text_starting(p, "hf=")->text, "hf=100.0");
  EXPECT_EQ(text_starting(p, "bw = ")->text, "bw = 300.0");

  in.ds_prime = 150;  // below the flange: across the web
  const SectionPicture deep = layout_section_view(view_of(in), kWidth, kHeight);
  EXPECT_EQ(lefts(deep, QColor(0, 0, 200)), (std::vector<int>{181, 307}));
}

TEST(SectionView, OneBarSitsInTheMiddle) {
  Inputs in = default_inputs();
  in.nb = 1;
  in.nb_prime = 0;
  const SectionPicture p = layout_section_view(view_of(in), kWidth, kHeight);
  EXPECT_EQ(lefts(p, QColor(200, 0, 0)), std::vector<int>{245});
  EXPECT_TRUE(lefts(p, QColor(0, 0, 200)).empty());
}

TEST(SectionView, WithoutWidthItDrawsAtScaleOne) {
  Inputs in = default_inputs();
  in.b = 0;
  const SectionPicture p = layout_section_view(view_of(in), kWidth, kHeight);
  EXPECT_EQ(p.scale, 1.0);
  EXPECT_EQ(text_starting(p, "b = ")->text, "b = 0.0 mm");
}

// A billion bars draw as the pixel columns they cover, once each, not a billion circles.
TEST(SectionView, CountsBeyondThePixelsDrawWhatShows) {
  Inputs in = default_inputs();
  in.nb = 1e9;
  const SectionPicture p = layout_section_view(view_of(in), kWidth, kHeight);
  const std::vector<int> x = lefts(p, QColor(200, 0, 0));
  ASSERT_FALSE(x.empty());
  EXPECT_EQ(x.front(), 74);
  EXPECT_EQ(x.back(), 416);
  EXPECT_EQ(x.size(), 416u - 74u + 1u);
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
          const SectionPicture p = layout_section_view(view.value(), kWidth, kHeight);
          EXPECT_LE(p.circles.size(), 2u * (kWidth + 1) + 1) << where;
        });
  }
}
