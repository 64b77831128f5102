/*
 * Checks the shear calculation without a window, from the stations along half the span through the
 * strength columns of both methods to the table and the sheet made from them. Most tests start
 * from the default girder, change a few inputs, run the analysis and compare printed cells, which
 * are looked up by station and header. The later tests cover refused inputs, the text keys of both
 * languages and extreme values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "Pre-StressConcrete/05-Beam-Bridge/03-Check-Shear/Shear-Beam/shear_beam.h"
#include "Pre-StressConcrete/05-Beam-Bridge/03-Check-Shear/Shear-Beam/shear_beam_analysis.h"
#include "Pre-StressConcrete/05-Beam-Bridge/03-Check-Shear/Shear-Beam/shear_beam_example.h"
#include "Pre-StressConcrete/05-Beam-Bridge/03-Check-Shear/Shear-Beam/shear_beam_table.h"
#include "Pre-StressConcrete/extreme_inputs.h"
#include "base/math_guard.h"
#include "base/texts_literals.h"
#include "support/qt_printers.h"

using namespace corvalen;
using corvalen::texts_literals::u;
using namespace corvalen::ShearBeam;
using shear_beam_testing::analysis_of;
using shear_beam_testing::default_girder;

namespace {

// Returns a reference into the analysis, so the analysis has to outlive it: keep it in a variable
// and don't pass a temporary. Positions are compared within 1e-9 m, as the stations are doubles.
const StationRow& station(const ShearAnalysis& a, double X) {
  for (const StationRow& row : a.rows)
    if (std::fabs(row.value_or_zero(Key::X) - X) < 1e-9) return row;
  // Static, so that the returned reference stays valid after the call; the missing station is
  // reported as a failure and the caller goes on with an empty row.
  static const StationRow none;
  ADD_FAILURE() << "no station at " << X;
  return none;
}

// The cells of one station in the columns of its method, keyed by header.
std::map<QString, QString> cells_at(const ShearAnalysis& a, double X, Language language = Language::en) {
  // The headers don't depend on the language, so a Persian lookup uses the same keys as an English
  // one; the language changes just the cell's text.
  std::map<QString, QString> cells;
  for (Key key : columns(a.method)) cells[header(key)] = cell_text(station(a, X), key, language);
  return cells;
}

// Gives an empty list, with a test failure, when the stations can't be made; callers check the
// size before they index.
std::vector<double> stations_of(double Ln, double d) {
  const auto s = stations(Ln, d);
  EXPECT_TRUE(s.ok());
  return s.ok() ? s.value() : std::vector<double>{};
}

}  // namespace

TEST(ShearBeamStations, DefaultGirder) {
  const std::vector<double> x = stations_of(20, 900);
  // Half the 20 m span: the support at 0, then 0.5 to 10.0 m in steps of 0.1 m, which is 1 + 96 =
  // 97 stations.
  ASSERT_EQ(x.size(), 97u);
  EXPECT_EQ(std::vector<double>(x.begin(), x.begin() + 4), (std::vector<double>{0.0, 0.5, 0.6, 0.7}));
  EXPECT_EQ(x[5], 0.9);  // the depth, already a 0.1 m station
  EXPECT_EQ(x.back(), 10.0);
  EXPECT_TRUE(std::is_sorted(x.begin(), x.end()));
}

TEST(ShearBeamStations, SpansOfTheWorkedExamples) {
  struct Case {
    const char* name;
    double Ln, d;
    std::vector<double> tail;  // the last stations
    std::size_t count;
  };
  // The counts follow from half the span: 20.1 m adds 10.05 to the 97 stations, and 30 m gives 1 +
  // 146 from 0.5 to 15.0 m. A depth of 925 mm adds a station of its own at 0.925 m.
  const Case cases[] = {
      {"20.1 m ends with 10.0 and half the span", 20.1, 900, {9.9, 10.0, 10.05}, 98},
      {"1.0 m: the depth lies beyond half the span", 1.0, 900, {0.0, 0.5}, 2},
      // Mended: 0.5 m lies beyond half of a 0.4 m span and is no station (listed as 0, 0.2, 0.5).
      {"0.4 m: 0.5 m is no station of a 0.4 m span", 0.4, 900, {0.0, 0.2}, 2},
      {"30 m girder", 30, 900, {14.9, 15.0}, 147},
      {"a depth between the 0.1 m stations", 20, 925, {10.0}, 98},
  };
  for (const Case& c : cases) {
    const std::vector<double> x = stations_of(c.Ln, c.d);
    // Guards the iterator arithmetic below, which would start before the first station if the list
    // were shorter than the tail.
    ASSERT_GE(x.size(), c.tail.size()) << c.name;
    EXPECT_EQ(std::vector<double>(x.end() - c.tail.size(), x.end()), c.tail) << c.name;
    EXPECT_EQ(x.size(), c.count) << c.name;
  }
  const std::vector<double> odd_depth = stations_of(20, 925);
  EXPECT_NE(std::find(odd_depth.begin(), odd_depth.end(), 0.925), odd_depth.end());
}

TEST(ShearBeamStations, SpansBeyondCountFail) {
  // Half of 1e9 m would need about 5e9 stations, so the call has to fail with a message and not
  // try to build the list.
  EXPECT_EQ(stations(1e9, 900).message(), kMathRange);
  EXPECT_EQ(stations(std::numeric_limits<double>::infinity(), 900).message(), kMathRange);
  EXPECT_TRUE(stations(20000, 900).ok());  // a 20 km span still has its 100000 stations
}

TEST(ShearBeamAci, StationAtThreeMetres) {
  const ShearAnalysis a = analysis_of(default_girder());
  EXPECT_EQ(a.method, Method::aci_318);
  EXPECT_EQ(a.rows.size(), 97u);
  // The whole map is compared, so a column that is missing or added fails as well as a wrong
  // number.
  EXPECT_EQ(cells_at(a, 3.0), shear_beam_testing::aci_station_at_three_metres());
}

// Mended: short of d the strength columns read "not checked" (printed as 0.00), so no
// station short of d reads as needing no steel; the load columns are computed.
TEST(ShearBeamAci, StationShortOfDepthIsNotChecked) {
  const ShearAnalysis a = analysis_of(default_girder());
  const std::map<QString, QString> cells = cells_at(a, 0.5);
  // The expected loads fit 42 kN/m in total, 1.2 × (10 + 5) + 1.6 × 15, of which the girder's own
  // 10 kN/m is taken off: Vi = 32 × 9.5 = 304. The moments use x (L - x) / 2 = 4.875, so Md =
  // 48.75, Mu = 204.75 and their difference Mmax = 156.
  EXPECT_EQ(cells.at("Vi (kN)"), "304.00");
  EXPECT_EQ(cells.at("Md (kN.m)"), "48.75");
  EXPECT_EQ(cells.at("Mu (kN.m)"), "204.75");
  EXPECT_EQ(cells.at("Mmax (kN.m)"), "156.00");
  for (const char* column : {"Mcre (kN.m)", "Vci (kN)", "fpc (MPa)", "Vcw (kN)", "Vc (kN)", "ΦVc (kN)", "Vs_req (kN)"})
    EXPECT_EQ(cells.at(u(column)), "not checked") << column;
  EXPECT_EQ(cells_at(a, 0.5, Language::fa).at("Vs_req (kN)"), u("بررسی نشده"));
  EXPECT_FALSE(station(a, 0.8).checked);
  EXPECT_TRUE(station(a, 0.9).checked);  // the station at d is checked in full
}

TEST(ShearBeamAci, StraightBeyondTheHarpingPoint) {
  const ShearAnalysis a = analysis_of(default_girder());
  // The strand's slope is (300 - 100) mm over 6000 mm = 0.033333 up to and including X = 6.0; the
  // next station, 6.1, is already on the level part, where the slope and Vp are zero.
  const std::map<QString, QString> cells = cells_at(a, 6.1);
  EXPECT_EQ(cells.at(u("sin(α)")), "0.000000");
  EXPECT_EQ(cells.at("Vp (kN)"), "0.00");
  EXPECT_EQ(cells.at("dp (mm)"), "800.00");  // yt + e_mid
  EXPECT_EQ(cells_at(a, 6.0).at("dp (mm)"), "800.00");
  EXPECT_EQ(cells_at(a, 6.0).at(u("sin(α)")), "0.033333");
}

TEST(ShearBeamAashto, StationsOfTheWorkedExample) {
  const ShearAnalysis a = analysis_of(default_girder(Method::aashto_lrfd));
  EXPECT_EQ(a.method, Method::aashto_lrfd);
  struct Case {
    double X;
    std::map<const char*, const char*> cells;
  };
  // The three stations can be followed by hand: Theta = 29 + 3500 ε_s and Beta = 4.8 / (1 + 750
  // ε_s). With ε_s = 0.002972 they give 39.40 and 1.49, and with 0.006 they give 50.00 and 0.87.
  // Vc+Vp at 3.0 m is 225.22 + 83.33 = 308.55.
  const Case cases[] = {
      {0.9, {{"ε_s", "-0.000066"}, {"Beta", "5.06"}, {"Theta (deg)", "28.77"}, {"Vc (kN)", "765.15"},
             {"Av/s (mm²/mm)", "0.524938"}}},
      // Av/s mended: the demand 0.134867 is raised to the minimum 0.524938.
      {3.0, {{"ε_s", "0.002972"}, {"Beta", "1.49"}, {"Theta (deg)", "39.40"}, {"dv (mm)", "720.00"},
             {"Vc (kN)", "225.22"}, {"Vc+Vp (kN)", "308.55"}, {"Vu/φ (kN)", "355.83"}, {"Av/s (mm²/mm)", "0.524938"}}},
      {6.0, {{"ε_s", "0.006000"}, {"Theta (deg)", "50.00"}, {"Beta", "0.87"}}},
  };
  for (const Case& c : cases) {
    const std::map<QString, QString> cells = cells_at(a, c.X);
    for (const auto& [column, text] : c.cells) EXPECT_EQ(cells.at(u(column)), text) << "X = " << c.X << ", " << column;
  }
  // ε_s at the depth comes from the denominator with the concrete: N < 0.
  EXPECT_LT(*station(a, 0.9)[Key::eps_s], 0.0);
}

// Where the demand calls for shear steel, Av/s is at least the minimum that lower demands get.
TEST(ShearBeamAashto, RequiredSteelIsNeverBelowTheMinimum) {
  const Inputs in = default_girder(Method::aashto_lrfd);
  const ShearAnalysis a = analysis_of(in);
  // 0.083 × √40 × 400 / 400 = 0.524938, the number that the worked example prints at 0.9 and 3.0
  // m.
  const double minimum = 0.083 * std::sqrt(in.fc) * in.bw / in.fy;
  int demand_stations = 0;
  for (const StationRow& row : a.rows) {
    // Rows short of d have no strength cells, so there would be nothing to dereference below.
    if (!row.checked) continue;
    // At 3.0 m the capacity is 0.9 × 308.55 = 277.7 kN and Vu is 0.9 × 355.83 = 320.2 kN, so that
    // station counts as a demand station. Below half the capacity no steel is expected at all.
    const double Vu = *row[Key::Vu], capacity = in.Phi_c * *row[Key::Vc_Vp];
    if (Vu < capacity / 2.0) {
      EXPECT_EQ(*row[Key::Av_s], 0.0);
    } else {
      EXPECT_GE(*row[Key::Av_s], minimum) << "X = " << *row[Key::X];
      if (!(Vu < capacity)) ++demand_stations;
    }
  }
  // Without this the loop could pass on a girder where no station reaches its capacity, and the
  // minimum would not have been tested against a real demand.
  EXPECT_GT(demand_stations, 0);
  // A heavier live load drives the demand beyond the minimum, which then governs no more.
  Inputs heavy = in;
  heavy.wL = 60;
  const ShearAnalysis heavy_analysis = analysis_of(heavy);
  const StationRow& loaded = station(heavy_analysis, 1.0);
  // Strictly greater: here the demand itself has to show and not the minimum it is raised to.
  EXPECT_GT(*loaded[Key::Av_s], minimum);
}

TEST(ShearBeamAashto, ShortOfDepthNotChecked) {
  const ShearAnalysis a = analysis_of(default_girder(Method::aashto_lrfd));
  const std::map<QString, QString> cells = cells_at(a, 0.5);
  for (const char* column : {"ε_s", "Beta", "Theta (deg)", "Vc (kN)", "Vc+Vp (kN)", "Vu/φ (kN)", "Av/s (mm²/mm)"})
    EXPECT_EQ(cells.at(u(column)), "not checked") << column;
  // A value that was not computed is an empty cell and not a zero, while dv and Mu, which don't
  // depend on the strength check, are still filled.
  EXPECT_FALSE(station(a, 0.5)[Key::PhiVc]);
  EXPECT_TRUE(station(a, 0.5)[Key::dv]);
  EXPECT_TRUE(station(a, 0.5)[Key::Mu]);
}

// Rows are laid out in the columns of the method that computed them.
TEST(ShearBeamTable, ColumnsFollowTheComputingMethod) {
  const StationTable aci = station_table(analysis_of(default_girder()), Language::en);
  ASSERT_EQ(aci.headers.size(), 20);
  EXPECT_EQ(aci.headers.first(), "X (m)");
  EXPECT_EQ(aci.headers.last(), "Vs_req (kN)");
  EXPECT_EQ(aci.cells.size(), 97u);
  EXPECT_EQ(aci.cells.front().size(), 20);

  const StationTable aashto = station_table(analysis_of(default_girder(Method::aashto_lrfd)), Language::fa);
  ASSERT_EQ(aashto.headers.size(), 18);
  // Compares the columns from the ninth on; the first eight are covered by the count alone.
  EXPECT_EQ(aashto.headers.mid(8),
            (QStringList{"e(x) (mm)", "a (mm)", "dv (mm)", u("ε_s"), "Beta", "Theta (deg)", "Vc (kN)", "Vc+Vp (kN)",
                         u("Vu/φ (kN)"), u("Av/s (mm²/mm)")}));
  EXPECT_FALSE(aashto.headers.contains(u("ΦVc (kN)")));
}

TEST(ShearBeamTable, SheetKeepsTheNumbers) {
  const ShearAnalysis a = analysis_of(default_girder());
  const WorkbookSheet sheet = station_sheet(a, Language::en);
  EXPECT_EQ(sheet.headers, station_table(a, Language::en).headers);
  ASSERT_EQ(sheet.rows.size(), a.rows.size());
  // The sheet holds variants: numbers stay doubles at full precision and a cell that was not
  // checked becomes text. std::get throws when the cell holds the other kind.
  const auto& short_row = sheet.rows[1];  // X = 0.5
  EXPECT_EQ(std::get<double>(short_row[0]), 0.5);
  EXPECT_EQ(std::get<QString>(short_row[13]), "not checked");  // Mcre
  // Row 0 is the support and row 1 is 0.5 m, so 3.0 m is row 1 + 25 = 26.
  const auto& at_three = sheet.rows[26];
  EXPECT_EQ(std::get<double>(at_three[0]), 3.0);
  EXPECT_DOUBLE_EQ(std::get<double>(at_three[13]), *station(a, 3.0)[Key::Mcre]);
  EXPECT_FALSE(sheet.right_to_left);
  EXPECT_TRUE(station_sheet(a, Language::fa).right_to_left);
}

TEST(ShearBeam, HarpingLengthOfZero) {
  Inputs in = default_girder();
  in.L1 = 0;
  const ShearAnalysis a = analysis_of(in);
  // With no harped length the eccentricity jumps: e0 applies at the support itself, 500 + 100, and
  // e_mid from the next station on, 500 + 300. The slope must be zero there and not a division by
  // L1.
  EXPECT_EQ(cells_at(a, 0.0).at("dp (mm)"), "600.00");  // at the support: yt + e0
  EXPECT_EQ(cells_at(a, 0.0).at(u("sin(α)")), "0.000000");
  EXPECT_EQ(cells_at(a, 0.5).at("dp (mm)"), "800.00");
}

TEST(ShearBeam, RefusalsAndFailures) {
  struct Case {
    const char* name;
    Inputs in;
    Language language;
    QString message;
  };
  // Takes a plain function pointer, so the lambdas in the table below can't capture anything.
  auto girder = [](Method method, void (*change)(Inputs&)) {
    Inputs in = default_girder(method);
    change(in);
    return in;
  };
  const Method aci = Method::aci_318, aashto = Method::aashto_lrfd;
  // The inputs are chosen so that one divisor vanishes. yt = -100 makes dp = -100 + 100 = 0 at the
  // support. For dv, yt = -1000 keeps dp between -900 and -700, so that it is not dp that is zero,
  // and h = 0 brings dv to zero.
  const Case cases[] = {
      {"negative f'c", girder(aci, [](Inputs& in) { in.fc = -40; }), Language::en,
       "Please fill all inputs with valid numbers."},
      {"negative f'c, Persian", girder(aashto, [](Inputs& in) { in.fc = -1; }), Language::fa,
       u("لطفاً تمام ورودی\u200cها را با اعداد معتبر پر کنید.")},
      {"f'c not a number", girder(aci, [](Inputs& in) { in.fc = std::nan(""); }), Language::en,
       "Please fill all inputs with valid numbers."},
      {"zero area", girder(aci, [](Inputs& in) { in.A = 0; }), Language::en, kDivisionByZero},
      {"zero Zb", girder(aci, [](Inputs& in) { in.Zb = 0; }), Language::en, kDivisionByZero},
      {"zero dp", girder(aashto, [](Inputs& in) { in.yt = -100; }), Language::en, kDivisionByZero},
      {"zero dv", girder(aashto, [](Inputs& in) { in.h = 0; in.yt = -1000; }), Language::en, kDivisionByZero},
      {"zero Ep", girder(aashto, [](Inputs& in) { in.Ep = 0; }), Language::en, kDivisionByZero},
      {"zero Aps", girder(aashto, [](Inputs& in) { in.Aps = 0; }), Language::en, kDivisionByZero},
      {"zero fy", girder(aashto, [](Inputs& in) { in.fy = 0; }), Language::en, kDivisionByZero},
      {"zero Phi_c", girder(aashto, [](Inputs& in) { in.Phi_c = 0; }), Language::en, kDivisionByZero},
      {"a force beyond the doubles", girder(aci, [](Inputs& in) { in.F = 1e308; in.e_mid = 1e10; }), Language::en,
       kMathRange},
      {"a load beyond the doubles", girder(aashto, [](Inputs& in) { in.Wg = 1e308; }), Language::en, kMathRange},
  };
  for (const Case& c : cases) {
    const auto out = calculate(c.in, c.language);
    ASSERT_FALSE(out.ok()) << c.name;
    EXPECT_EQ(out.message(), c.message) << c.name;
  }
  // The quantities that enter no formula may be anything.
  const auto loose = calculate(girder(aci, [](Inputs& in) { in.I = in.yb = in.Zt = in.Es = in.As = 0; }), Language::en);
  // These five are also the inputs that the extreme-value test at the end leaves out.
  EXPECT_TRUE(loose.ok());
}

TEST(ShearBeam, TextsHaveTheSameKeysInBothLanguages) {
  EXPECT_TRUE(texts().unmatched_keys().isEmpty());
  // Key::count closes the enumeration and is no column itself. A key added before it needs a
  // "tbl_" text, or this loop fails.
  for (int k = 0; k < static_cast<int>(Key::count); ++k)
    EXPECT_TRUE(texts().contains(Language::fa, "tbl_" + key_name(static_cast<Key>(k)))) << k;
}

TEST(ShearBeam, ExtremeInputsFailOrShowOnlyFiniteNumbers) {
  for (Method method : {Method::aci_318, Method::aashto_lrfd}) {
    // Lists the members that enter a formula of either method; a new input that does so belongs
    // here too.
    corvalen::prestressed_testing::for_each_extreme(
        default_girder(method),
        {&Inputs::bw, &Inputs::h, &Inputs::A, &Inputs::yt, &Inputs::Zb, &Inputs::d, &Inputs::fc, &Inputs::Fpu,
         &Inputs::fy, &Inputs::Wg, &Inputs::wL, &Inputs::wSD, &Inputs::Ln, &Inputs::F, &Inputs::L1, &Inputs::e0,
         &Inputs::e_mid, &Inputs::Aps, &Inputs::fp0, &Inputs::k, &Inputs::beta_in, &Inputs::Phi_c, &Inputs::bf,
         &Inputs::Ep},
        [](const Inputs& in, const std::string& where) {
          const auto out = calculate(in, Language::en);
          if (!out.ok()) return;
          for (const QStringList& cells : station_table(out->payload, Language::en).cells)
            for (const QString& cell : cells)
              EXPECT_TRUE(cell == "not checked" || std::isfinite(cell.toDouble())) << where << ": " << cell.toStdString();
        });
  }
}
