/*
 * Checks the effective flange width calculation directly: five rows, four echoing the inputs and
 * the last giving be by the interior or edge rule, plus the failure when the sum leaves the double
 * range.
 */
#include <gtest/gtest.h>

#include <limits>

#include "Beam/02-Mn-Simple/TShape/TShape-ControlSection/tshape_control_section.h"
#include "support/qt_printers.h"

using namespace corvalen;
using namespace corvalen::TShapeControlSection;
using formulas::FlangeBeamType;

TEST(TShapeControlSection, InteriorBeamRowsAsPrinted) {
  // be = 300 + 2*min(3000/2, 6000/8, 8*100) = 1800, where Ln/8 governs.
  const Outcome<ResultSteps> r = calculate({300, 3000, 6000, 100, FlangeBeamType::interior}, Language::en);
  ASSERT_TRUE(r.ok());
  ASSERT_EQ(r->rows.size(), 5u);
  const ResultRow& bw = r->rows[0];
  EXPECT_EQ(bw.param, 0);
  // The formula texts stay Persian even though English is requested.
  EXPECT_EQ(bw.formula, QString::fromUtf8("ورودی"));
  EXPECT_EQ(bw.calculation, "bw = 300.00");
  EXPECT_EQ(bw.value, "300.00");
  EXPECT_EQ(bw.unit, "mm");
  EXPECT_EQ(bw.extra, QStringList{""});
  EXPECT_EQ(r->rows[3].calculation, "hf = 100.00");
  const ResultRow& be = r->rows[4];
  EXPECT_EQ(be.param, 4);
  EXPECT_EQ(be.formula, QString::fromUtf8("be = bw + min(Sw/2, Ln/12, 6*hf) for کناری, bw + 2*min(Sw/2, Ln/8, 8*hf) for وسطی"));
  EXPECT_EQ(be.calculation, "be = 1800.00");
  EXPECT_EQ(be.value, "1800.00");
  EXPECT_EQ(be.extra, QStringList{QString::fromUtf8("9-6-3-3-1, جدول 6-9-1")});
}

TEST(TShapeControlSection, EdgeBeamAndOverflow) {
  // be = 250 + min(2000/2, 12000/12, 6*80) = 730; here the flange depth governs.
  EXPECT_EQ(calculate({250, 2000, 12000, 80, FlangeBeamType::edge}, Language::en)->rows[4].value, "730.00");
  const double huge = std::numeric_limits<double>::max();
  // The smallest term is huge/8, which is finite, but huge + 2*(huge/8) overflows and must be
  // reported as an error.
  const Outcome<ResultSteps> r = calculate({huge, huge, huge, huge, FlangeBeamType::interior}, Language::en);
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.message(), "math range error");
}

TEST(TShapeControlSection, TextsHaveTheSameKeysInBothLanguages) {
  EXPECT_TRUE(texts().unmatched_keys().isEmpty()) << texts().unmatched_keys().join(", ").toStdString();
  EXPECT_EQ(texts().list(Language::en, "beam_type_combo"), (QStringList{"Edge", "Interior"}));
}
