/*
 * Checks the warnings about capitals that are too small, too thin or off the grid. The first tests
 * compare the lines of capital_rule_lines directly; the last runs the builder and checks that the
 * lines end up in one box, or that no box appears.
 */
#include <gtest/gtest.h>

#include "modeller/builder_events.h"
#include "modeller/capital_rules.h"
#include "support/qt_printers.h"

using namespace corvalen::modeller;
using corvalen::modeller::testing::run_builder;

namespace {

const Grid kDefaultGrid = Grid::from_spans({5, 5, 5}, {4, 4}, 0.2);

CapitalRecord capital(double x, double y, double offset = 0.5, double h = 0.3) {
  return CapitalRecord{0, QStringLiteral("CP1"), x, y, offset, offset, offset, offset, h};
}

}  // namespace

// Each extent is held against the span on its own side: 5/6 = 0.83 m in x and 4/6 = 0.67 m in y.
// The lines come in the order left, right, bottom, top.
TEST(CapitalRules, ExtentsAgainstASixthOfTheSpansOnEachSide) {
  EXPECT_EQ(capital_rule_lines(kDefaultGrid, {capital(5, 4)}),
            (QStringList{"کتیبه CP1: آفست Left (0.5m) کمتر از L/6 (0.83m) دهانه چپ است.",
                         "کتیبه CP1: آفست Right (0.5m) کمتر از L/6 (0.83m) دهانه راست است.",
                         "کتیبه CP1: آفست Bottom (0.5m) کمتر از L/6 (0.67m) دهانه پایین است.",
                         "کتیبه CP1: آفست Top (0.5m) کمتر از L/6 (0.67m) دهانه بالا است."}));
  // On the corner A1 only the spans after its lines are tested.
  EXPECT_EQ(capital_rule_lines(kDefaultGrid, {capital(0, 0)}),
            (QStringList{"کتیبه CP1: آفست Right (0.5m) کمتر از L/6 (0.83m) دهانه راست است.",
                         "کتیبه CP1: آفست Top (0.5m) کمتر از L/6 (0.67m) دهانه بالا است."}));
  // A value equal to its limit passes.
  CapitalRecord exact = capital(5, 4);
  // The comparison uses the unrounded limit; 0.83 as shown in the text would be too small.
  exact.left = exact.right = 5.0 / 6;
  exact.bottom = exact.top = 4.0 / 6;
  EXPECT_TRUE(capital_rule_lines(kDefaultGrid, {exact}).isEmpty());
}

TEST(CapitalRules, DepthAndPlacement) {
  // An extent of 1.0 m clears both span limits, so only the depth is reported, against 0.2/4 =
  // 0.05 m.
  CapitalRecord thin = capital(5, 4, 1.0, 0.04);
  EXPECT_EQ(capital_rule_lines(kDefaultGrid, {thin}),
            QStringList{"کتیبه CP1: ضخامت (0.04m) کمتر از hf/4 (0.05m) است."});
  CapitalRecord off = capital(5.1, 4, 0.1);
  EXPECT_EQ(capital_rule_lines(kDefaultGrid, {off}),
            QStringList{"کتیبه CP1 (5.1, 4.0): روی تقاطع گرید قرار ندارد. بررسی L/6 انجام نشد."})
      << "no extent is tested off the grid";
}

TEST(CapitalRules, TheBuilderShowsOneBoxForAllCapitals) {
  ModelRecords records;
  records.add_capital(capital(5, 4, 1.0));
  // Both capitals come in labelled CP1, but adding them numbers them by place, so the thin one is
  // reported as CP2.
  records.add_capital(capital(5, 4, 1.0, 0.04));
  const auto out = run_builder(GeometryInputs{}, records);
  ASSERT_EQ(out.warnings.size(), 1);
  EXPECT_EQ(out.warnings[0], "بررسی ضوابط کتیبه: ⚠️ هشدار - عدم رعایت ضوابط کتیبه (بند 9-10-6-6 مبحث 9 مقررات ملی):\n\n"
                             "کتیبه CP2: ضخامت (0.04m) کمتر از hf/4 (0.05m) است.");

  ModelRecords good;
  good.add_capital(capital(5, 4, 1.0));
  EXPECT_TRUE(run_builder(GeometryInputs{}, good).warnings.isEmpty());
}
