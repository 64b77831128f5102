#include "frame/table_frame.h"

#include <gtest/gtest.h>

#include "base/number_text.h"
#include "base/text_pairs.h"
#include "support/qt_printers.h"

using namespace corvalen;

// The table frame's road without a window: its guard over the tables, the rules it declares and
// the sheets of the kept tables, on a small two-table calculator of its own.
namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

struct Strip {
  double load = 0, depth = 0;
};
struct Drawing {
  double depth = 0;
};

TextsTable strip_texts() {
  TextsTable::Map fa, en;
  const TextPairs both{fa, en};
  both("load_label", "بار:", "Load:");
  both("depth_label", "عمق:", "Depth:");
  both("tab_design", "طراحی", "Design");
  both("tab_check", "کنترل", "Check");
  both("fixed_sheet", "Strip", "Strip");
  both.list("headers", {"پارامتر", "فرمول", "محاسبه", "مقدار", "واحد", "پیام"},
            {"Parameter", "Formula", "Calculation", "Value", "Unit", "Message"});
  both("error_calculation", "خطا در محاسبات: {}", "Calculation Error: {}");
  both("section", "بخش", "Section");
  return TextsTable(std::move(fa), std::move(en));
}

// The design table: a section title and the steel, which reads inf where the depth is 0; the
// check table: the ratio load/depth, empty for a load of 0.
Outcome<TabulatedResult<Drawing>> compute(const Strip& in, Language language) {
  TabulatedResult<Drawing> out;
  const double steel = in.depth > 0 ? in.load / in.depth : std::numeric_limits<double>::infinity();
  out.tables.push_back({TableRow::title(strip_texts().text(language, "section")),
                        table_row("As", "load / depth", qformat("{} / {} = {:.2f}", in.load, in.depth, steel),
                                  fixed(steel, 2), "mm²")});
  TableRows check;
  if (in.load != 0) check.push_back(table_row("ratio", "load / depth", {}, fixed(in.load / in.depth, 2), "-"));
  out.tables.push_back(check);
  out.payload = {in.depth};
  return out;
}

const std::vector<ResultTab> kTabs = {{"tab_design", "headers", {}, {}, {"As"}}, {"tab_check", "headers"}};

CalculationRoad strip_road(std::vector<ResultTab> tabs = kTabs) {
  auto c = table_calculator(CatalogEntry{"Test", "Strip"}, strip_texts(), &compute, std::move(tabs));
  c.inputs = {field("load", &Strip::load).any_number(), field("depth", &Strip::depth).any_number()};
  return make_road(std::move(c));
}

FrameInputs typed(const char* load, const char* depth) {
  FrameInputs raw;
  raw.set_field("load", u(load));
  raw.set_field("depth", u(depth));
  return raw;
}

}  // namespace

TEST(TableFrameGuard, InfinityOnlyWhereARowMayShowIt) {
  const TableRows rows = {table_row("As", "f", "x = inf", "inf", "mm²"), table_row("Main_Reinf", "Information", "", "", "")};
  EXPECT_FALSE(shows_non_finite(rows, {"As"}));
  EXPECT_TRUE(shows_non_finite(rows, {}));
  EXPECT_TRUE(shows_non_finite({table_row("As", "f", "nan", "", "")}, {"As"}));
  EXPECT_TRUE(shows_non_finite({table_row("n", "f", "", "-inf", "")}, {"As"}));
  EXPECT_FALSE(shows_non_finite({TableRow::title("Reinforcement and infill")}, {}));
}

// The road keeps the tables and the drawing's values as one payload; a table that would show an
// infinity where no row may is refused as an overflow, and the failure keeps what is shown.
TEST(TableFrameRoad, KeepsTheTablesOrRefusesAnOverflow) {
  CalculationRoad road = strip_road();
  EXPECT_EQ(road.rules().failure_display, FailureDisplay::keep_table);
  EXPECT_EQ(road.rules().export_headers, ExportHeaders::current_language);
  EXPECT_TRUE(road.rules().confirm_export);
  ASSERT_TRUE(road.calculate(typed("10", "4"), Language::en).ok());
  const std::vector<TableRows>* tables = kept_tables<Drawing>(road);
  ASSERT_NE(tables, nullptr);
  ASSERT_EQ(tables->size(), 2u);
  EXPECT_EQ((*tables)[0][1].cells[3], "2.50");
  EXPECT_DOUBLE_EQ(road.payload<TabulatedResult<Drawing>>()->payload.depth, 4);

  // The design's own inf passes; the check table's does not.
  ASSERT_TRUE(road.calculate(typed("0", "0"), Language::en).ok());
  EXPECT_EQ((*kept_tables<Drawing>(road))[0][1].cells[3], "inf");
  const Outcome<ResultSteps> overflow = road.calculate(typed("10", "0"), Language::en);
  ASSERT_FALSE(overflow.ok());
  EXPECT_EQ(road.failure_text(overflow.failure(), Language::fa), u("خطا در محاسبات: math range error"));
  EXPECT_EQ(kept_tables<Drawing>(road), nullptr);
}

// One sheet per table holding rows, named by its tab (or its own name) in the language of the
// export, headed in that language, without section titles; a Persian sheet reads from the right.
TEST(TableFrameSheets, OnePerFilledTableNamedByItsTab) {
  CalculationRoad road = strip_road();
  ASSERT_TRUE(road.calculate(typed("10", "4"), Language::fa).ok());
  const std::vector<WorkbookSheet> en = road.sheets(Language::en);
  ASSERT_EQ(en.size(), 2u);
  EXPECT_EQ(en[0].name, "Design");
  EXPECT_EQ(en[1].name, "Check");
  EXPECT_EQ(en[0].headers, (QStringList{"Parameter", "Formula", "Calculation", "Value", "Unit", "Message"}));
  ASSERT_EQ(en[0].rows.size(), 1u);  // the section title stays out
  EXPECT_EQ(std::get<QString>(en[0].rows[0][0]), "As");
  EXPECT_FALSE(en[0].right_to_left);
  const std::vector<WorkbookSheet> fa = road.sheets(Language::fa);
  EXPECT_EQ(fa[0].name, u("طراحی"));
  EXPECT_EQ(fa[0].headers[0], u("پارامتر"));
  EXPECT_TRUE(fa[0].right_to_left);

  // An empty table writes no sheet; a fixed sheet name holds in both languages.
  CalculationRoad fixed_name = strip_road({{"tab_design", "headers", {}, "fixed_sheet", {"As"}}, {"tab_check", "headers"}});
  ASSERT_TRUE(fixed_name.calculate(typed("0", "5"), Language::fa).ok());
  const std::vector<WorkbookSheet> one = fixed_name.sheets(Language::fa);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0].name, "Strip");
}
