/*
 * Checks the effective flange width of edge and interior beams, the web width plus one or two
 * overhangs, each overhang being the smallest of three limits, and the formula text and clause
 * shown with it.
 */
#include <gtest/gtest.h>

#include "formulas/effective_flange_width.h"
#include "base/number_text.h"
#include "support/qt_printers.h"

using namespace corvalen;
using namespace corvalen::formulas;

TEST(EffectiveFlangeWidth, WorkedExamplesOfEachGoverningLimit) {
  struct Case {
    const char* name;
    double bw, Sw, Ln, hf;
    const char* edge;
    const char* interior;
  };
  // First row: the edge beam takes min(1500, 500, 600) = 500, so 300 + 500 = 800; the interior one
  // takes min(1500, 750, 800) = 750 twice, so 300 + 1500 = 1800.
  const Case cases[] = {
      {"Ln governs both", 300, 3000, 6000, 100, "800.00", "1800.00"},
      {"hf governs both", 250, 2000, 12000, 80, "730.00", "1530.00"},
      {"Sw governs both", 300, 600, 9000, 150, "600.00", "900.00"},
      {"Sw/2 equals Ln/12 for an edge beam", 300, 1000, 6000, 100, "800.00", "1300.00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fixed(calculate_be(c.bw, c.Sw, c.Ln, c.hf, FlangeBeamType::edge)), c.edge) << c.name;
    EXPECT_EQ(fixed(calculate_be(c.bw, c.Sw, c.Ln, c.hf, FlangeBeamType::interior)), c.interior) << c.name;
  }
}

TEST(EffectiveFlangeWidth, FormulaTextNamesTheItemsOfItsLanguage) {
  EXPECT_EQ(be_formula_text(Language::en),
            "be = bw + min(Sw/2, Ln/12, 6*hf) for Edge, bw + 2*min(Sw/2, Ln/8, 8*hf) for Interior");
  EXPECT_TRUE(be_formula_text(Language::fa).endsWith(QString::fromUtf8("8*hf) for وسطی")));
  EXPECT_EQ(be_clause(), QString::fromUtf8("9-6-3-3-1, جدول 6-9-1"));
}
