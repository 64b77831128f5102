/*
 * Checks the lap length calculation without a window, for tension (Lst) and compression (Lsc). Two
 * builders make the inputs, one for laps of equal bars and one for laps of different bars, and the
 * tests pass them to the numeric function or to the one that returns printable rows. Both return
 * an outcome that holds either a result or a message, so success is asserted before a result is
 * first used. The cases sit on and beside the limits where the rule changes: 420 and 550 for fy,
 * 36 mm for the diameter and 300 mm for the lap.
 */
#include <gtest/gtest.h>

#include <limits>

#include "Beam/06-Bar-Splices-Overlap/Overlap-BarSplices9-21-4-2And9-21-4-5/overlap_length.h"
#include "support/qt_printers.h"

using namespace corvalen;
using namespace corvalen::OverlapBarSplices;

namespace {

// Leaves the length type at its default, which stands for equal diameters. fc is fixed at 25
// because it does not affect the lap lengths. Both extra diameters repeat db, so a case can change
// one of them on its own.
Inputs equal(double fy, double db, double Ld, double Lcd, SpliceClass c) {
  Inputs in;
  in.fy = fy;
  in.db = db;
  in.fc = 25;
  in.Ld = Ld;
  in.Lcd = Lcd;
  in.splice_class = c;
  in.db_large = db;
  in.db_small = db;
  return in;
}

// db stays the bar for which Ld and Lcd are given. The lengths are scaled from it to the other
// bars: with db 20 and a larger bar of 25, Ld 800 becomes 800 · 25/20 = 1000.
Inputs different(double fy, double db, double db_large, double db_small, double Ld, double Lcd, SpliceClass c) {
  Inputs in = equal(fy, db, Ld, Lcd, c);
  in.length_type = LengthType::different;
  in.db_large = db_large;
  in.db_small = db_small;
  return in;
}

}  // namespace

TEST(OverlapLength, WorkedExamples) {
  constexpr auto A = SpliceClass::A;
  constexpr auto B = SpliceClass::B;
  // The expected lengths are text, so the rounding to two decimals is tested along with the value.
  struct Case {
    const char* name;
    Inputs in;
    const char* Lst;
    const char* Lsc;
    const char* Lst_message;
    const char* Lsc_message;
  };
  // Two traces: fy 420 with db 20 gives Lsc = (0.13·420 − 24)·20 = 612. For 20/10 bars in Class B
  // with Ld 400, the larger bar needs 400 and the smaller 1.3·200 = 260, so Lst is 400: the class
  // factor acts on the smaller bar only.
  const Case cases[] = {
      {"fy 420 Class A: 1.0·Ld (class factors mended)", equal(420, 20, 800, 400, A), "800.00", "612.00", "", ""},
      {"fy 420 Class B: 1.3·Ld (class factors mended)", equal(420, 20, 800, 400, B), "1040.00", "612.00", "", ""},
      {"fy 419.99: the first case", equal(419.99, 20, 800, 400, A), "800.00", "596.39", "", ""},
      {"fy 400 db 10 Ld 200: both minimums", equal(400, 10, 200, 200, A), "300.00", "300.00",
       "Lst must be at least 300 mm.", "Lsc must be at least 300 mm."},
      {"fy 600 Ld 800 Class B (class factors mended)", equal(600, 20, 800, 400, B), "1040.00", "1080.00", "", ""},
      {"fy 600 Ld 800 Class A (class factors mended)", equal(600, 20, 800, 400, A), "800.00", "1080.00", "", ""},
      {"fy 600 Ld 900 Class B: the tension lap governs (class factors mended)", equal(600, 20, 900, 400, B),
       "1170.00", "1170.00", "", ""},
      {"fy 550 Ld 800 Class B: max(950, 1040) (class factors mended)", equal(550, 20, 800, 400, B), "1040.00",
       "1040.00", "", ""},
      {"different 25/16 Class A", different(420, 20, 25, 16, 800, 400, A), "1000.00", "500.00", "", ""},
      {"different 20/10 below 300: the minimum applies (minimum mended)", different(400, 20, 20, 10, 200, 200, A),
       "300.00", "300.00", "Lst must be at least 300 mm.", "Lsc must be at least 300 mm."},
      {"different 20/10 Class B", different(400, 20, 20, 10, 400, 200, B), "400.00", "300.00", "",
       "Lsc must be at least 300 mm."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome<ResultSteps> out = calculate(c.in, Language::en);
    ASSERT_TRUE(out.ok()) << out.message().toStdString();
    // The count is asserted first because the two lines below index the rows without a bounds
    // check.
    ASSERT_EQ(out->rows.size(), size_t(row_count));
    const ResultRow& lst = out->rows[Lst];
    const ResultRow& lsc = out->rows[Lsc];
    EXPECT_EQ(lst.value, QString(c.Lst));
    EXPECT_EQ(lst.calculation, lst.value);
    EXPECT_EQ(lsc.value, QString(c.Lsc));
    EXPECT_EQ(lsc.calculation, lsc.value);
    // The extra cells are ordered: the clause reference first, then the message, which is empty
    // unless the 300 mm minimum raised the length.
    EXPECT_EQ(lst.extra, (QStringList{"9-21-4-1-2", c.Lst_message}));
    EXPECT_EQ(lsc.extra, (QStringList{"9-21-4-5", c.Lsc_message}));
    EXPECT_EQ(lst.unit, "mm");
  }
}

TEST(OverlapLength, CompressionBandsAtTheirEdges) {
  struct Case {
    double fy;
    double Lsc;
  };
  // db 20, Ld 800, Class A (Lst 800)
  const Case cases[] = {
      {200, 300.0},      // 0.071·20·200 = 284, raised to 300
      {419.99, 596.39},  // 0.071·db·fy
      {420, 612.00},     // (0.13 fy − 24)·db
      {549.99, 949.97},
      {550, 950.00},  // max((0.13 fy − 24)·db, Lst)
      {560, 976.00},
  };
  for (const Case& c : cases) {
    const Outcome<OverlapLength> r = calculate_overlap_length(equal(c.fy, 20, 800, 400, SpliceClass::A), Language::en);
    ASSERT_TRUE(r.ok());
    // The tolerance is half of the last printed digit, so each figure is held to its two decimals.
    EXPECT_NEAR(r->Lsc, c.Lsc, 0.005) << "fy " << c.fy;
  }
  // In the last band a long tension lap governs the compression lap too.
  const Outcome<OverlapLength> r = calculate_overlap_length(equal(550, 20, 1000, 400, SpliceClass::B), Language::en);
  // The tension lap is 1.3·1000 = 1300, more than the 950 that the bar formula gives at fy 550.
  EXPECT_DOUBLE_EQ(r->Lsc, 1300.0);
}

// The formula text has to state the same limits as the calculation, so a change to a band or a
// minimum must be made in both. The second calculation uses inputs that fall below 300 mm for both
// laps, to bring out the two Persian messages.
TEST(OverlapLength, RowFormulasStateTheMendedRules) {
  const Outcome<ResultSteps> out = calculate(equal(420, 20, 800, 400, SpliceClass::A), Language::fa);
  ASSERT_TRUE(out.ok());
  EXPECT_EQ(out->rows[Lst].formula,
            QString::fromUtf8("برای کلاس A: max(Ld, 300); کلاس B: max(1.3 * Ld, 300); متفاوت: max(Ld بزرگتر, Lst کوچکتر, 300)"));
  EXPECT_EQ(out->rows[Lsc].formula,
            QString::fromUtf8("برای fy<420: max(0.071*db*fy, 300); 420<=fy<550: max((0.13*fy-24)*db, 300); "
                              "fy>=550: max((0.13*fy-24)*db, Lst); متفاوت: max(Lcd بزرگتر, Lsc کوچکتر, 300)"));
  const Outcome<ResultSteps> minimum = calculate(equal(400, 10, 200, 200, SpliceClass::A), Language::fa);
  EXPECT_EQ(minimum->rows[Lst].extra.at(1), QString::fromUtf8("Lst باید حداقل ۳۰۰ mm باشد."));
  EXPECT_EQ(minimum->rows[Lsc].extra.at(1), QString::fromUtf8("Lsc باید حداقل ۳۰۰ mm باشد."));
}

// The limit is inclusive: 36 passes and 36.01 does not. For different diameters the larger bar,
// the smaller bar and db are each tested, and one of them over the limit is enough to refuse.
TEST(OverlapLength, BarsOverThirtySixMillimetresAreRefused) {
  struct Case {
    Inputs in;
    bool refused;
  };
  const Case cases[] = {
      {equal(420, 36, 800, 400, SpliceClass::A), false},
      {equal(420, 36.5, 800, 400, SpliceClass::A), true},
      {different(420, 20, 36, 16, 800, 400, SpliceClass::A), false},
      {different(420, 20, 36.01, 16, 800, 400, SpliceClass::A), true},
      {different(420, 20, 25, 36.01, 800, 400, SpliceClass::A), true},
      {different(420, 36.01, 25, 16, 800, 400, SpliceClass::A), true},
  };
  for (const Case& c : cases) {
    const Outcome<ResultSteps> out = calculate(c.in, Language::en);
    EXPECT_EQ(!out.ok(), c.refused) << c.in.db << " " << c.in.db_large << " " << c.in.db_small;
    if (!out.ok()) {
      EXPECT_EQ(out.message(), "Bar diameter over 36 mm. Use welding or other methods.");
    }
  }
  // With equal diameters the hidden diameter fields are not read.
  Inputs hidden = equal(420, 20, 800, 400, SpliceClass::A);
  // The leftover 40 would be refused if the length type were different.
  hidden.db_large = 40;
  EXPECT_TRUE(calculate(hidden, Language::en).ok());
  EXPECT_EQ(calculate(equal(420, 40, 800, 400, SpliceClass::A), Language::fa).message(),
            QString::fromUtf8("قطر میلگرد بیش از ۳۶ mm است. از جوش یا روشهای دیگر استفاده کنید."));
}

TEST(OverlapLength, OverflowIsAFailure) {
  const double huge = std::numeric_limits<double>::max();
  // Class B is needed here: 1.3 times the largest double overflows to infinity, while the Class A
  // factor of 1.0 would leave it finite. The case of different bars overflows through the scaling
  // by 25/20 instead.
  const Outcome<ResultSteps> out = calculate(equal(420, 20, huge, 400, SpliceClass::B), Language::en);
  ASSERT_FALSE(out.ok());
  EXPECT_EQ(out.message(), "Calculation Error: math range error");
  EXPECT_FALSE(calculate(different(420, 20, 25, 16, huge, 400, SpliceClass::A), Language::en).ok());
}
