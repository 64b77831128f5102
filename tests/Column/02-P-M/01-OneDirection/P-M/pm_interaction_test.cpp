/*
 * Checks the P-M calculation and the gate that decides which actions the typed input allows.
 * `section` builds the reference input, `calculate` turns it into interaction points and six
 * display rows, and `shown` flattens those rows to text, which is parsed back and compared with
 * the payload's doubles. Other tests vary that input by load point, column type or layers. The
 * gate test works on typed text instead, built by `fields`.
 */
#include "Column/02-P-M/01-OneDirection/P-M/pm_interaction.h"

#include <gtest/gtest.h>

#include "base/input_number.h"
#include "base/number_text.h"
#include "support/qt_printers.h"
#include "support/result_cells.h"

using namespace corvalen;
using namespace corvalen::PM;
using interaction::LayerCells;
using interaction::make_layer;

namespace {

// The engine's hand-derived section: 400 × 400, fc 25, fy 400, 3 + 2 + 3 bars of 20 mm.
Inputs section(ColumnType type = ColumnType::tied) {
  // The eight bars add up to 2513.27 mm², so ρg = 2513.27 / 160000 = 1.57% in the tests below. pu
  // and mu stay unset.
  Inputs in;
  in.fc = 25, in.fy = 400, in.b = 400, in.h = 400;
  in.column_type = type;
  in.layers = {make_layer(3, 20, 340), make_layer(2, 20, 200), make_layer(3, 20, 60)};
  return in;
}

std::vector<QStringList> shown(const Calculated<Payload>& out, Language language) {
  std::vector<QStringList> rows;
  for (const ResultRow& row : out.steps.rows)
    rows.push_back(corvalen::testing::row_cells(row, texts().list(language, "point_names")));
  return rows;
}

FrameInputs fields(std::map<QString, QString> typed) {
  FrameInputs in;
  for (const auto& [key, text] : typed) in.set_field(key, text);
  return in;
}

}  // namespace

TEST(PMInteraction, SixRowsAtFullPrecision) {
  const auto out = calculate(section(), Language::en);
  ASSERT_TRUE(out.ok()) << out.message().toStdString();
  const std::vector<QStringList> rows = shown(out.value(), Language::en);
  ASSERT_EQ(rows.size(), 6u);
  const QStringList names{"A (Pure Compression)", "B (εs_n=0)", "C (Balanced)", "D (εs_n=0.005)",
                          "E (Pure Bending)", "Additional Info"};
  // Point A carries the axial limit inside its factor: 0.65 * 0.80 = 0.52 for tied and 0.75 * 0.85
  // = 0.6375 for spiral.
  const QStringList phi{"0.52", "0.65", "0.65", "0.9", "0.9"};
  for (int i = 0; i < 6; ++i) {
    ASSERT_EQ(rows[i].size(), 7) << i;
    EXPECT_EQ(rows[i][0], names[i]);
  }
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(rows[i][3], phi[i]);
    EXPECT_EQ(rows[i][6], "");
    // Every number is the shortest text that reads back as the engine's double.
    const interaction::DesignRow& r = out->payload.points.rows[i];
    const double values[] = {r.Pn, r.Mn, r.phi, r.Pr, r.Mr};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(parse_input_number(rows[i][k + 1]).value, values[k]) << i << "," << k;
  }
  EXPECT_EQ(rows[0][2], "0.0");
  EXPECT_EQ(rows[0][5], "0.0");
  // Worked for a neutral axis at 340 mm: concrete 0.85 * 25 * 289 * 400 = 2456.50 kN, the top bars
  // at yield 376.99 kN, the middle bars at 247.06 MPa 155.23 kN and the bottom bars nothing,
  // 2988.72 kN in all.
  EXPECT_EQ(fixed(parse_input_number(rows[1][1]).value), "2988.72");
  EXPECT_EQ(rows[5], (QStringList{"Additional Info", "", "", "", "", "", "ρg = 1.57%"}));
  EXPECT_FALSE(out->payload.inside.has_value());

  const auto spiral = calculate(section(ColumnType::spiral), Language::fa);
  ASSERT_TRUE(spiral.ok());
  const std::vector<QStringList> fa_rows = shown(spiral.value(), Language::fa);
  EXPECT_EQ(fa_rows[0][0], QString::fromUtf8("A (فشار خالص)"));
  EXPECT_EQ(fa_rows[0][3], "0.6375");
  EXPECT_EQ(fa_rows[2][3], "0.75");
  EXPECT_EQ(fa_rows[5][0], QString::fromUtf8("اطلاعات اضافی"));
}

TEST(PMInteraction, LoadPointStatusWhenBothPuAndMuAreTyped) {
  struct Case {
    std::optional<double> pu, mu;
    const char* info;
  } cases[] = {
      {500, 100, "ρg = 1.57%; Point is inside or on the design curve"},
      {2500, 10, "ρg = 1.57%; Point is outside the curve: Reconsider section and reinforcement selection"},
      {0, 0, "ρg = 1.57%; Point is inside or on the design curve"},
      {500, std::nullopt, "ρg = 1.57%"},
      {std::nullopt, 100, "ρg = 1.57%"},
  };
  // A verdict needs both values, and a typed 0 counts as present, unlike an empty optional. With
  // P0 = 4351.90 kN the factored axial limit is 0.52 * 4351.90 = 2262.99 kN, so 2500 kN lies
  // outside whatever the moment.
  for (const Case& c : cases) {
    Inputs in = section();
    in.pu = c.pu;
    in.mu = c.mu;
    const auto out = calculate(in, Language::en);
    ASSERT_TRUE(out.ok());
    EXPECT_EQ(out->steps.rows[interaction::row_info].extra.value(1), QString::fromUtf8(c.info));
    EXPECT_EQ(out->payload.user_pu, c.pu);
    EXPECT_EQ(out->payload.user_mu, c.mu);
  }
  Inputs in = section();
  in.pu = 2500, in.mu = 10;
  EXPECT_EQ(calculate(in, Language::fa)->steps.rows[interaction::row_info].extra.value(1),
            QString::fromUtf8("ρg = 1.57%; نقطه خارج از منحنی است: باید در انتخاب مقطع و فولاد مصرفی دقت مجدد بشه"));
}

TEST(PMInteraction, Refusals) {
  Inputs one = section();
  one.layers.resize(1);
  EXPECT_EQ(calculate(one, Language::en).message(), "At least two reinforcement layers are required!");
  EXPECT_EQ(calculate(one, Language::fa).message(), QString::fromUtf8("حداقل دو لایه آرماتور نیاز است!"));
  Inputs top = section();
  // Steel at d = 0 is compressed at any neutral axis depth, so the axial force never changes sign
  // and the search for pure bending has no root to bracket. The message stays English though
  // Persian is asked for.
  top.layers = {make_layer(2, 20, 0), make_layer(2, 20, 0)};
  EXPECT_EQ(calculate(top, Language::fa).message(),
            "Bisection search failed: f(low) and f(high) must have opposite signs.");
}

TEST(PMGate, FieldsAndLayersTogether) {
  const std::map<QString, QString> ok{{"fc", "25"}, {"fy", "400"}, {"b", "400"}, {"h", "400"}, {"cover", "40"}};
  const std::vector<LayerCells> two{{"3", "20", "60"}, {"3", "20", "340"}, {"", "", ""}};
  const std::vector<LayerCells> one{{"3", "20", "60"}, {"", "", ""}};
  // Starts from a fresh copy of the valid fields, so one case cannot leak into the next;
  // assignment by key lets a change overwrite a field as well as add one.
  auto with = [&](std::map<QString, QString> changes) {
    std::map<QString, QString> typed = ok;
    for (const auto& [k, v] : changes) typed[k] = v;
    return fields(typed);
  };
  struct Case {
    const char* name;
    FrameInputs f;
    std::vector<LayerCells> rows;
    bool calculate, section, non_number;
  } cases[] = {
      {"all set", with({}), two, true, true, false},
      {"one layer", with({}), one, false, true, false},
      {"cover blank", with({{"cover", ""}}), two, false, false, false},
      {"negative e", with({{"e", "-1"}}), two, false, true, false},
      {"zero pu and mu", with({{"pu", "0"}, {"mu", "0"}}), two, true, true, false},
      {"non-number in e", with({{"e", "abc"}}), two, false, false, true},
      {"fc zero: layers not read for Calculate", with({{"fc", "0"}}), {{"3", "20", "60"}, {"x", "", ""}}, false, true,
       false},
      {"no valid layer", with({}), {{"", "", ""}, {"", "", ""}}, false, false, false},
  };
  // The flags are checked apart because they part ways: one valid layer allows drawing but not
  // calculating, a negative e stops Calculate alone, and a non-number in e stops both.
  for (const Case& c : cases) {
    const interaction::Gate g = gate(c.f, c.rows);
    EXPECT_EQ(g.calculate, c.calculate) << c.name;
    EXPECT_EQ(g.show_section, c.section) << c.name;
    EXPECT_EQ(g.non_number, c.non_number) << c.name;
  }
}
