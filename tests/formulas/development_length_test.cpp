#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "formulas/development_length.h"
#include "base/math_guard.h"

using namespace corvalen;
using namespace corvalen::formulas;

TEST(SqrtFc, CappedAtEightPointThree) {
  EXPECT_DOUBLE_EQ(sqrt_fc(25), 5.0);
  EXPECT_DOUBLE_EQ(sqrt_fc(68.89), 8.3);
  // The cap is 8.3 itself, not √69 = 8.3066.
  EXPECT_DOUBLE_EQ(sqrt_fc(69), 8.3);
  EXPECT_DOUBLE_EQ(sqrt_fc(100), 8.3);
  EXPECT_THROW(sqrt_fc(-1), MathError);
}

namespace {

DevelopmentLengthInputs bar(double fy, double db, double fc, double db_space, double db_cover) {
  DevelopmentLengthInputs in;
  in.fy = fy;
  in.db = db;
  in.fc = fc;
  in.db_space = db_space;
  in.db_cover = db_cover;
  return in;
}

}  // namespace

TEST(DevelopmentLength, WorkedExamples) {
  struct Case {
    const char* name;
    DevelopmentLengthInputs in;
    double Ktr, Atr, Cb, ratio, Ld;
    bool minimum;
  };
  DevelopmentLengthInputs first_items = bar(400, 20, 25, 100, 40);
  first_items.psi_t = 1.3;
  first_items.psi_e = 1.5;
  DevelopmentLengthInputs capped_ratio = bar(420, 10, 30, 200, 50);
  capped_ratio.psi_s = 0.8;
  DevelopmentLengthInputs with_ktr = bar(420, 20, 25, 100, 40);
  with_ktr.ktr_option = KtrOption::formula;
  with_ktr.ds = 10;
  with_ktr.n_s = 2;
  with_ktr.S = 150;
  with_ktr.n = 4;
  const Case cases[] = {
      {"first items, conservative Ktr", first_items, 0, 0, 40, 2.0, 1404.0, false},
      {"ratio capped, 220.84 raised to the minimum", capped_ratio, 0, 0, 50, 2.5, 300.0, true},
      {"Ktr by formula", with_ktr, 10.47, 157.08, 40, 2.5, 604.80, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DevelopmentLength r = calculate_development_length(c.in);
    EXPECT_NEAR(r.Ktr, c.Ktr, 0.005);
    EXPECT_EQ(r.Atr.has_value(), c.in.ktr_option == KtrOption::formula);
    if (r.Atr) {
      EXPECT_NEAR(*r.Atr, c.Atr, 0.005);
    }
    EXPECT_DOUBLE_EQ(r.Cb, c.Cb);
    EXPECT_NEAR(r.ratio, c.ratio, 1e-12);
    EXPECT_NEAR(r.Ld, c.Ld, 0.005);
    EXPECT_EQ(r.minimum_governs, c.minimum);
  }
}

TEST(DevelopmentLength, OverflowAndVanishingDivisorsAreFailures) {
  const double huge = std::numeric_limits<double>::max() / 4;
  EXPECT_THROW(calculate_development_length(bar(huge, huge, 25, 100, 40)), MathError);
  DevelopmentLengthInputs ktr = bar(420, 20, 25, 100, 40);
  ktr.ktr_option = KtrOption::formula;
  ktr.ds = huge;
  ktr.n_s = 2;
  ktr.S = 150;
  ktr.n = 4;
  EXPECT_THROW(calculate_development_length(ktr), MathError);
  ktr.ds = 10;
  ktr.S = 1e-200;
  ktr.n = 1e-200;  // S·n underflows to zero
  EXPECT_THROW(calculate_development_length(ktr), MathError);
  // A vanishing db keeps the ratio at its cap instead of failing.
  const DevelopmentLength tiny = calculate_development_length(bar(420, 1e-300, 25, 100, 40));
  EXPECT_DOUBLE_EQ(tiny.ratio, 2.5);
  EXPECT_TRUE(std::isfinite(tiny.Ld));
}

// Cb = min(cover, spacing / 2) is finite with an infinite spacing or cover, but the rows would show
// that input as "inf": a spacing or cover that is not a finite number is a range error.
TEST(DevelopmentLength, AnInfiniteSpacingOrCoverIsARangeError) {
  const double inf = std::numeric_limits<double>::infinity();
  for (const DevelopmentLengthInputs& in : {bar(420, 20, 25, inf, 40), bar(420, 20, 25, 100, inf),
                                            bar(420, 20, 25, std::nan(""), 40)}) {
    try {
      calculate_development_length(in);
      ADD_FAILURE() << in.db_space << " / " << in.db_cover;
    } catch (const MathError& e) {
      EXPECT_STREQ(e.what(), kMathRange);
    }
  }
}

// A cover so far below zero (no window admits one) that (Cb + Ktr) / db passes −DBL_MAX: a range
// error, never a ratio of "-inf" shown.
TEST(DevelopmentLength, ARatioBeyondTheRangeIsARangeError) {
  try {
    calculate_development_length(bar(420, 0.08, 25, 100, -std::numeric_limits<double>::max() / 2));
    ADD_FAILURE() << "a ratio of -inf";
  } catch (const MathError& e) {
    EXPECT_STREQ(e.what(), kMathRange);
  }
}
