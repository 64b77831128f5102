#include "Column/02-P-M/interaction/layers_table.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/qt_printers.h"

using namespace corvalen;
using namespace corvalen::interaction;

namespace {
const LayerCells kBlank{"", "", ""};
const LayerCells kTop{"3", "20", "60"};
const LayerCells kBottom{"3", "20", "340"};
}  // namespace

TEST(ScanLayers, CalculateRuleOverTheRows) {
  struct Case {
    const char* name;
    std::vector<LayerCells> rows;
    bool enough;
  } cases[] = {
      {"two valid rows among blank ones", {kTop, kBottom, kBlank, kBlank, kBlank}, true},
      {"one valid row", {kTop, kBlank, kBlank}, false},
      {"fewer than two rows", {kTop}, false},
      {"a row holding only n", {kTop, kBottom, {"2", "", ""}}, false},
      {"n blank, db and d typed: ignored", {kTop, {"", "20", "200"}, kBottom}, true},
      {"zero in a cell", {kTop, kBottom, {"2", "0", "200"}}, false},
      {"negative in a cell", {kTop, {"-2", "20", "200"}, kBottom}, false},
      {"Persian digits", {{"۳", "۲۰", "۶۰"}, kBottom}, true},
      {"blanks around the numbers", {{" 3 ", "20", "60 "}, kBottom}, true},
  };
  for (const Case& c : cases) {
    const LayerScan scan = scan_layers(c.rows, true, false);
    EXPECT_EQ(scan.enough_layers, c.enough) << c.name;
    EXPECT_FALSE(scan.non_number) << c.name;
  }
}

TEST(ScanLayers, SectionRuleAndNonNumbersInReadCells) {
  EXPECT_FALSE(scan_layers({kBlank, kBlank}, false, true).any_layer);
  // One valid row and a partly filled one: the drawing is offered.
  EXPECT_TRUE(scan_layers({{"2", "", ""}, kTop}, false, true).any_layer);
  // A non-number in a cell that a scan reads turns everything off.
  EXPECT_TRUE(scan_layers({kTop, {"abc", "20", "200"}}, true, false).non_number);
  EXPECT_TRUE(scan_layers({{"x", "", ""}, kTop}, false, true).non_number);
  // Cells after the first valid row are not read by the section scan, nor after a partly filled
  // row by the Calculate scan, nor at all by a scan that does not run.
  EXPECT_FALSE(scan_layers({kTop, {"abc", "20", "200"}}, false, true).non_number);
  EXPECT_FALSE(scan_layers({kTop, {"2", "", ""}, {"abc", "1", "1"}}, true, false).non_number);
  EXPECT_FALSE(scan_layers({{"abc", "1", "1"}, kTop}, false, false).non_number);
  // Reading stops at the first blank cell of a row.
  EXPECT_FALSE(scan_layers({kTop, kBottom, {"", "abc", "1"}}, true, false).non_number);
}

TEST(ReadLayers, RowsWithThreeCellsInTableOrder) {
  const auto layers = read_layers({kBottom, {"2", "", "200"}, {"2.5", "16", "200"}, kTop});
  ASSERT_TRUE(layers.ok());
  ASSERT_EQ(layers->size(), 3u);
  EXPECT_EQ(layers->at(0).d, 340);
  EXPECT_EQ(layers->at(1).n, 2.5);  // not made whole
  EXPECT_DOUBLE_EQ(layers->at(1).As, 2.5 * M_PI * 16 * 16 / 4);
  EXPECT_EQ(layers->at(2).d, 60);
  EXPECT_EQ(read_layers({kTop, {"3", "2O", "1"}}).message(), "db: '2O' is not a number");

  // The drawing passes over rows with a value ≤ 0 as well.
  const auto drawn = read_drawn_layers({kTop, {"2", "0", "200"}, kBlank, kBottom});
  ASSERT_TRUE(drawn.ok());
  EXPECT_EQ(drawn->size(), 2u);
}
