#include "Column/02-P-M/interaction/interaction_points.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/number_text.h"
#include "base/quadratic.h"
#include "support/qt_printers.h"

using namespace corvalen;
using namespace corvalen::interaction;

namespace {

// A 400 × 400 section, fc 25 (β1 = 0.85), fy 400 (εy = 0.002), three layers of 20 mm bars
// (314.16 mm² each): 3 bars at d = 60, 2 at d = 200, 3 at d = 340 (As 942.48, 628.32, 942.48;
// Ast = 2513.27 mm², ρg = 1.57 %). Concrete force per mm of stress block 0.85·25·400 = 8500 N/mm.
//
// A: P0 = 0.85·25·(160000 − 2513.27) + 400·2513.27 = 3346592.9 + 1005309.6 = 4351.90 kN;
//    Pr = α Φ P0 = 0.8·0.65·4351.90 = 2262.99 (tied), 0.85·0.75·4351.90 = 2774.34 (spiral).
// B: c = dn = 340, a = 289, Cs = 2456.50 kN at lever 200 − 144.5 = 55.5;
//    d = 60: εs = 0.003·280/340 = 0.00247 > εy, fs = 400, 376.99 kN at lever 140;
//    d = 200: εs = 0.003·140/340 = 0.001235, fs = 247.06, 155.23 kN at lever 0;
//    d = 340: εs = 0, no stress.
//    Pn = 2456.50 + 376.99 + 155.23 = 2988.72 kN; Mn = 136.34 + 52.78 = 189.11 kN·m.
// C: c = 340/(1 + 0.002/0.003) = 204, a = 173.4, Cs = 1473.90 kN at lever 113.3 (166.99 kN·m);
//    d = 60: εs = 0.002118 > εy, +376.99 kN (52.78 kN·m); d = 200: εs = 0.0000588, fs = 11.76,
//    +7.39 kN; d = 340: εs = −0.002, −376.99 kN at lever −140 (+52.78 kN·m).
//    Pn = 1481.29 kN; Mn = 166.99 + 52.78 + 52.78 = 272.55 kN·m.
// D: c = 0.375·340 = 127.5, a = 108.375, Cs = 921.19 kN at lever 145.81 (134.32 kN·m);
//    d = 60: εs = 0.001588, fs = 317.65, +299.38 kN (41.91 kN·m); d = 200: εs = −0.001706,
//    fs = −341.18, −214.37 kN; d = 340: εs = −0.005, −376.99 kN (+52.78 kN·m).
//    Pn = 629.20 kN; Mn = 229.01 kN·m.
// E: with d = 200 and 340 yielding in tension and d = 60 elastic in compression,
//    Pn(c) = 7225 c + 600 (c − 60)/c · 942.48 − 400·1570.80 = 0, that is
//    7225 c² − 62831.85 c − 33929201 = 0, c = 73.014 mm; a = 62.06, Cs = 527.53 kN,
//    Mn = 156.03 kN·m.
// Design rows: tied B and C at 0.65, spiral at 0.75, D and E at 0.9.
const std::vector<BarLayer> kLayers = {make_layer(3, 20, 60), make_layer(2, 20, 200), make_layer(3, 20, 340)};

InteractionPoints points(ColumnType type, const std::vector<BarLayer>& layers = kLayers) {
  const Outcome<InteractionPoints> out = compute_interaction_points(25, 400, 400, 400, layers, type);
  EXPECT_TRUE(out.ok()) << out.message().toStdString();
  return out.ok() ? out.value() : InteractionPoints{};
}

// The exact depth of pure bending from the closed form above, and the slope dPn/dc there.
const double kAs1 = 3 * M_PI * 100;
double exact_c_E() {
  const double tension = 400 * (5 * M_PI * 100);
  const auto roots = solve_quadratic(8500 * 0.85, 600 * kAs1 - tension, -600 * kAs1 * 60);
  return roots->high;
}
double slope_at(double c) { return 8500 * 0.85 + 600 * kAs1 * 60 / (c * c); }

}  // namespace

TEST(InteractionPoints, FivePointsOfTiedAndSpiralSectionsDerivedByHand) {
  struct Expected {
    double Pn, Mn, phi, Pr, Mr;
  };
  struct Case {
    ColumnType type;
    Expected rows[point_count];
  } cases[] = {
      {ColumnType::tied,
       {{4351.90, 0, 0.52, 2262.99, 0},
        {2988.72, 189.11, 0.65, 1942.67, 122.92},
        {1481.29, 272.55, 0.65, 962.84, 177.16},
        {629.20, 229.01, 0.9, 566.28, 206.11},
        {0, 156.03, 0.9, 0, 140.42}}},
      {ColumnType::spiral,
       {{4351.90, 0, 0.6375, 2774.34, 0},
        {2988.72, 189.11, 0.75, 2241.54, 141.84},
        {1481.29, 272.55, 0.75, 1110.97, 204.41},
        {629.20, 229.01, 0.9, 566.28, 206.11},
        {0, 156.03, 0.9, 0, 140.42}}},
  };
  for (const Case& c : cases) {
    const InteractionPoints p = points(c.type);
    for (int i = 0; i < point_count; ++i) {
      SCOPED_TRACE(i);
      const DesignRow& row = p.rows[i];
      const Expected& e = c.rows[i];
      EXPECT_NEAR(row.Pn, e.Pn, 0.005);
      EXPECT_NEAR(row.Mn, e.Mn, 0.005);
      EXPECT_EQ(row.phi, e.phi);
      EXPECT_NEAR(row.Pr, e.Pr, 0.005);
      EXPECT_NEAR(row.Mr, e.Mr, 0.005);
    }
    EXPECT_EQ(fixed(p.Ast), "2513.27");
    EXPECT_EQ(fixed(p.rho_g), "1.57");
  }
}

TEST(InteractionPoints, RecordsKeepTheQuantitiesBehindEachPoint) {
  const InteractionPoints p = points(ColumnType::tied);
  const PointRecord& a = p.records[A];
  EXPECT_EQ(a.point, "A");
  EXPECT_EQ(a.notes, "Pure Compression");
  EXPECT_EQ(std::make_tuple(a.C, a.a, a.beta, a.Cs, a.Mn), std::make_tuple(0.0, 0.0, 0.0, 0.0, 0.0));
  EXPECT_NEAR(a.Pn, 4351902.57, 0.01);

  const PointRecord& b = p.records[B];
  EXPECT_EQ(b.point, "B");
  EXPECT_TRUE(b.notes.isEmpty());
  EXPECT_EQ(b.C, 340);
  EXPECT_EQ(b.a, 289);
  EXPECT_EQ(b.beta, 0.85);
  EXPECT_EQ(b.Cs, 2456500);
  // The deepest layer carries no stress at B: Pn is the concrete and the two upper layers.
  const double upper = 400 * kLayers[0].As + 0.003 * 140 / 340 * 200000 * kLayers[1].As;
  EXPECT_NEAR(b.Pn, 2456500 + upper, 1e-6);

  EXPECT_NEAR(p.records[C].C, 204, 1e-9);  // fy 400: the balanced depth is 0.6 dn
  EXPECT_EQ(p.records[D].C, 127.5);
  EXPECT_EQ(p.records[E].point, "E");
}

// E by bisection: |Pn| below 1 N, within the halving's tolerance of the closed-form root, and
// its design force a value close to 0 rather than exactly 0.
TEST(InteractionPoints, PureBendingByBisectionWithinItsTolerance) {
  const Outcome<double> c = find_C_for_Pn0(25, 400, kEs, 400, 400, kLayers);
  ASSERT_TRUE(c.ok());
  // |Pn| < 1 N admits depths within 1 N / slope (about 7e-5 mm) of the root.
  EXPECT_NEAR(c.value(), exact_c_E(), 1.0 / slope_at(exact_c_E()));
  EXPECT_LT(std::fabs(compute_Pn_Mn(25, 400, kEs, 400, 400, kLayers, c.value()).Pn), 1.0);
  const InteractionPoints p = points(ColumnType::tied);
  EXPECT_EQ(p.records[E].C, c.value());
  EXPECT_LT(std::fabs(p.rows[E].Pr), 0.001);
}

TEST(InteractionPoints, BisectionFailuresKeepTheirMessages) {
  // All steel at the compression face and none below: Pn stays ≥ 0 from 0.001 mm to 2h.
  const std::vector<BarLayer> top = {make_layer(2, 20, 0), make_layer(2, 20, 0)};
  EXPECT_EQ(find_C_for_Pn0(25, 400, kEs, 400, 400, top).message(),
            "Bisection search failed: f(low) and f(high) must have opposite signs.");
  EXPECT_EQ(compute_interaction_points(25, 400, 400, 400, top, ColumnType::tied).message(),
            "Bisection search failed: f(low) and f(high) must have opposite signs.");
  // Pn so steep at its root that neighbouring depths differ by about 170 N: two layers of 1e16 mm²
  // at d = 100 (elastic only within 1e-10 mm of it) and a 50 N concrete force there, so no depth
  // the halvings can reach gives |Pn| < 1 N.
  const std::vector<BarLayer> step = {BarLayer{1, 0, 100, 1e16}, BarLayer{1, 0, 100, 1e16}};
  EXPECT_EQ(find_C_for_Pn0(0.692, 1, kEs, 1, 400, step).message(), "Could not converge to Pn=0 after 100 iterations");
}

TEST(InteractionPoints, LayerOrderAndTheEdgesOfTheSection) {
  // The same layers in another order give the same points.
  const InteractionPoints ordered = points(ColumnType::tied);
  const InteractionPoints shuffled = points(ColumnType::tied, {kLayers[2], kLayers[0], kLayers[1]});
  for (int i = 0; i < point_count; ++i) {
    EXPECT_NEAR(shuffled.rows[i].Pn, ordered.rows[i].Pn, 1e-9);
    EXPECT_NEAR(shuffled.rows[i].Mn, ordered.rows[i].Mn, 1e-9);
  }

  // A layer below h: its strain uses its depth as typed, the stress block stays limited to h.
  const std::vector<BarLayer> deep = {make_layer(2, 20, 60), make_layer(2, 20, 600)};
  const InteractionPoints d = points(ColumnType::tied, deep);
  EXPECT_EQ(d.records[B].C, 600);
  EXPECT_EQ(d.records[B].a, 400);
  EXPECT_EQ(d.records[B].Cs, 0.85 * 25 * 400 * 400);

  // Most steel above mid-depth and in tension at C and D: a negative nominal moment shows its magnitude in the
  // rows and keeps its sign in the record.
  const std::vector<BarLayer> top_heavy = {make_layer(10, 32, 150), make_layer(1, 10, 160)};
  const InteractionPoints t = points(ColumnType::tied, top_heavy);
  bool negative = false;
  for (int i = B; i < point_count; ++i) {
    EXPECT_GE(t.rows[i].Mn, 0);
    EXPECT_DOUBLE_EQ(t.rows[i].Mn, std::fabs(t.records[i].Mn) / 1e6);
    negative |= t.records[i].Mn < 0;
  }
  EXPECT_TRUE(negative);

  // Pr of B is not limited to Pr,max: with the deepest layer near the far face and little steel,
  // 0.65 Pn at B exceeds 0.52 P0.
  const std::vector<BarLayer> heavy = {make_layer(2, 10, 5), make_layer(2, 10, 395)};
  const InteractionPoints h = points(ColumnType::tied, heavy);
  EXPECT_GT(h.rows[B].Pr, h.rows[A].Pr);
}

TEST(InteractionPoints, RefusedInputs) {
  EXPECT_EQ(compute_interaction_points(25, 400, 400, 400, {kLayers[0]}, ColumnType::tied).message(),
            "At least two reinforcement layers are required!");
  const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
  for (double bad : {inf, nan}) {
    EXPECT_EQ(compute_interaction_points(bad, 400, 400, 400, kLayers, ColumnType::tied).message(), "math range error");
    EXPECT_EQ(compute_interaction_points(25, 400, 400, 400, {kLayers[0], make_layer(2, 20, bad)}, ColumnType::tied)
                  .message(),
              "math range error");
  }
  // A pure compression beyond the range of a double (the concrete displaced by 2e307 mm² of steel),
  // while the search for E still succeeds.
  const std::vector<BarLayer> huge = {BarLayer{1, 0, 60, 1e307}, BarLayer{1, 0, 340, 1e307}};
  EXPECT_TRUE(find_C_for_Pn0(25, 1e-302, kEs, 400, 400, huge).ok());
  EXPECT_EQ(compute_interaction_points(25, 1e-302, 400, 400, huge, ColumnType::tied).message(), "math range error");
  // Forces beyond the range at 2h leave no sign change for the search.
  EXPECT_EQ(compute_interaction_points(1e306, 400, 1e3, 400, kLayers, ColumnType::tied).message(),
            "Bisection search failed: f(low) and f(high) must have opposite signs.");
}

// The design polygon: the P axis up to A, the curve A to E, the M axis back to the origin.
TEST(IsPointInsideCurve, BothSidesOfTheCurveAndOnIt) {
  const InteractionPoints p = points(ColumnType::tied);
  const DesignRow& c = p.rows[C];
  const DesignRow& d = p.rows[D];
  const double mid_m = (c.Mr + d.Mr) / 2, mid_p = (c.Pr + d.Pr) / 2;  // on the edge C–D
  struct Case {
    const char* name;
    double pu, mu;
    bool inside;
  } cases[] = {
      {"well inside", 500, 100, true},
      {"just inside the edge C-D", mid_p * 0.999, mid_m * 0.999, true},
      {"just outside the edge C-D", mid_p * 1.001, mid_m * 1.001, false},
      {"on the edge C-D", mid_p, mid_m, true},
      {"on the corner D", d.Pr, d.Mr, true},
      {"origin", 0, 0, true},
      {"on the P axis below A", 1000, 0, true},
      {"at A", p.rows[A].Pr, 0, true},
      {"above A on the axis", p.rows[A].Pr + 0.01, 0, false},
      {"on the M axis below the largest Mr", 0, 150, true},
      {"Pu above every Pr", 2263.5, 10, false},
      {"Mu beyond every Mr", 100, 206.2, false},
      {"negative moment", 100, -1, false},
  };
  for (const Case& k : cases) EXPECT_EQ(is_point_inside_curve(k.pu, k.mu, p), k.inside) << k.name;
  EXPECT_FALSE(is_point_inside_curve(std::numeric_limits<double>::quiet_NaN(), 0, p));
  EXPECT_FALSE(is_point_inside_curve(1, 1, {}, {}));
}
