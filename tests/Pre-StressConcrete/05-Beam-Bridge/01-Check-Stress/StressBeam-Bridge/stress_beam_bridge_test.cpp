/*
 * Pins the girder calculation without a window: Inputs go in as numbers, calculate answers with a
 * Result or a message, and the rows made from the Result are compared as printed texts. The
 * default Inputs, a 20 m I-girder, are the reference; other tests change a few fields and look at
 * the station count, strand profile, section, typed limits or failure messages. The last test
 * calls calculate_eccentricity directly, which also reaches positions past mid-span where no
 * station lies.
 */
#include <gtest/gtest.h>

#include "Pre-StressConcrete/05-Beam-Bridge/01-Check-Stress/StressBeam-Bridge/stress_beam_bridge.h"
#include "Pre-StressConcrete/05-Beam-Bridge/01-Check-Stress/StressBeam-Bridge/stress_beam_bridge_tables.h"
#include "support/qt_printers.h"

using namespace corvalen;
using namespace corvalen::StressBeamBridge;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// ASSERT macros cannot be used in a function that returns a value, so a refusal is recorded as a
// test failure and an empty Result goes back to the caller, which carries on.
Result calculated(const Inputs& in) {
  const Outcome<Result> out = calculate(in, Language::en);
  EXPECT_TRUE(out.ok()) << out.message().toStdString();
  return out.ok() ? out.value() : Result{};
}

// value() gives an empty text where a row is too short, so a lost cell shows up as a mismatch.
QStringList column(const std::vector<QStringList>& rows, int index) {
  QStringList out;
  for (const QStringList& row : rows) out << row.value(index);
  return out;
}

// The five check columns of a station row.
QStringList checks(const QStringList& row) { return {row[7], row[10], row[13], row[16], row[19]}; }

// L1 is in metres while station positions are in millimetres. The span stays at 20 m, so only
// values below 10 are accepted.
Inputs two_line(double L1) {
  Inputs in;
  in.profile = Profile::two_line;
  in.L1 = L1;
  return in;
}

}  // namespace

TEST(StressBeamBridge, DefaultGirderGeneralRows) {
  const Result r = calculated(Inputs{});
  const std::vector<GeneralRowTexts> rows = general_rows(r);
  // Worked from the inputs: area 500 × 150 + 800 × 150 + 500 × 150 = 270000 mm², weight 24 × 0.27
  // = 6.48 kN/m, M_min 6.48 × 20² / 8 = 324 kN.m, M_(D+L) (5 + 10) × 20² / 8 = 750, fpy 0.9 × 1860
  // = 1674 and fpe 0.85 × 1395 = 1185.75.
  const std::vector<std::vector<const char*>> expected = {
      {"Yo", "550.00", "mm", "Neutral Axis from Bottom"},
      {"Area (A)", "270000.00", "mm²", "Total Cross Section Area"},
      {"Inertia (I)", "4.05e+10", "mm⁴", "Moment of Inertia"},
      {"Zt (Top)", "7.37e+07", "mm³", "Section Modulus Top"},
      {"Zb (Bottom)", "7.37e+07", "mm³", "Section Modulus Bottom"},
      {"Weight (w)", "6.48", "kN/m", "Beam Self-Weight"},
      {"Msus", "250.00", "kN.m", "Sustained Moment"},
      {"M_min", "324.00", "kN.m", "Moment (Self-Weight)"},
      {"M_(D+L)", "750.00", "kN.m", "Moment (SuperDL + Live)"},
      {"M_max", "1074.00", "kN.m", "Total Maximum Moment"},
      {"Zt_min Req", "3.17e+07", "mm³", "Required Z Top (Max)"},
      {"Zb_min Req", "4.15e+07", "mm³", "Required Z Bottom"},
      {"Check Top", "OK", "-", "Zt > Zt_min"},
      {"Check Bot", "OK", "-", "Zb > Zb_min"},
      {"fpy", "1674.00", "MPa", "Yield Stress"},
      {"fpe", "1185.75", "MPa", "Effective Pre-stress"},
      {"Fi (Total Initial)", "2332.72", "kN", "Total Initial Force (n*A*fpi)"},
      {"F (Total Final)", "1982.81", "kN", "Total Long-term Force (n*A*fpe)"},
  };
  // The loop indexes expected by the position in rows, so unequal sizes must stop the test here.
  ASSERT_EQ(rows.size(), expected.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].parameter, u(expected[i][0])) << i;
    EXPECT_EQ(rows[i].value, u(expected[i][1])) << expected[i][0];
    EXPECT_EQ(rows[i].unit, u(expected[i][2])) << expected[i][0];
    EXPECT_EQ(rows[i].description, u(expected[i][3])) << expected[i][0];
  }
  EXPECT_EQ(r.geometry.Yo, 550.0);
}

TEST(StressBeamBridge, DefaultGirderStationsFromSupportToMidSpan) {
  const std::vector<QStringList> rows = station_rows(calculated(Inputs{}));
  ASSERT_EQ(rows.size(), 21u);
  QStringList X;
  for (int i = 0; i <= 20; ++i) X << QString::number(500 * i);
  EXPECT_EQ(column(rows, 0), X);
  // e(x) of the parabola from 0 at the support to 300 mm at mid-span.
  EXPECT_EQ(column(rows, 1),
            QStringList({"0.00", "29.25", "57.00", "83.25", "108.00", "131.25", "153.00", "173.25", "192.00",
                         "209.25", "225.00", "239.25", "252.00", "263.25", "273.00", "281.25", "288.00", "293.25",
                         "297.00", "299.25", "300.00"}));
  for (const QStringList& row : rows) {
    // checks() reaches up to column 19, so a shorter row has to end the test before it is called.
    ASSERT_EQ(row.size(), 20);
    EXPECT_EQ(checks(row), QStringList({"OK", "OK", "OK", "OK", "OK"})) << row[0].toStdString();
  }
  // At the support the cs, sus and ts cells are the formulas' (not printed in the example).
  EXPECT_EQ(rows.front(), QStringList({"0", "0.00", "0.00", "0.00", "0.00", "8.64", "-2.74", "OK", "8.64", "21.00",
                                       "OK", "7.34", "24.00", "OK", "7.34", "18.00", "OK", "7.34", "-3.92", "OK"}));
  // Bending gives (1074 − 1982.81 × 0.3) / 73.68 = 6.503 MPa. Added to 7.344 from F/A it makes
  // σ_cs 13.85, subtracted it makes σ_ts 0.84. Msus is 574 here, the general row's 250 plus the
  // self-weight's 324.
  EXPECT_EQ(rows.back(), QStringList({"10000", "300.00", "324.00", "1074.00", "574.00", "3.54", "-1.37", "OK",
                                      "13.74", "18.00", "OK", "13.85", "24.00", "OK", "7.06", "18.00", "OK", "0.84",
                                      "-3.92", "OK"}));
  // From column 5 on, each stress takes three columns, value, limit and check, which puts the
  // checks at 7, 10, 13, 16 and 19.
  EXPECT_EQ(station_headers(),
            QStringList({"X (mm)", "e(x) (mm)", "MD,min (kN.m)", "Mmax (kN.m)", "Msus (kN.m)", u("σ_ti (MPa)"),
                         u("σ_all_ti"), "Check", u("σ_ci (MPa)"), u("σ_all_ci"), "Check", u("σ_cs (MPa)"),
                         u("σ_all_cs"), "Check", u("σ_sus (MPa)"), u("σ_all_sus"), "Check", u("σ_ts (MPa)"),
                         u("σ_all_ts"), "Check"}));
}

TEST(StressBeamBridge, StationsRunToTheLastMultipleOf500NotBeyondMidSpan) {
  // The count is the whole part of L plus 1, or none if that is not positive: 20.6 gives 20 + 1 =
  // 21 stations ending at 10000, short of mid-span at 10300, while -1.0 gives 0.
  const struct {
    double L;
    std::size_t count;
  } cases[] = {{20.0, 21}, {20.3, 21}, {20.6, 21}, {21.0, 22}, {0.4, 1}, {-20.0, 0}, {-1.0, 0},
               {-0.4, 1}};  // the whole part of -0.4 is 0: the formula keeps one station
  for (const auto& c : cases) {
    Inputs in;
    in.L = c.L;
    const Result r = calculated(in);
    ASSERT_EQ(r.stations.size(), c.count) << c.L;
    // Without stations back() would be invalid, and the unsigned count − 1 would wrap around.
    if (c.count > 0) {
      EXPECT_EQ(r.stations.back().X, 500.0 * (c.count - 1)) << c.L;
    }
  }
  // A span without stations exports its general rows alone.
  Inputs negative;
  negative.L = -20;
  EXPECT_EQ(export_sheets(calculated(negative), Language::en).size(), 1u);
}

TEST(StressBeamBridge, TwoLineProfile) {
  for (Language language : {Language::en, Language::fa}) {
    // 10 is exactly half the span, so the refusal includes equality. 9.999 passes below and still
    // gives 21 stations, since L1 has no part in their count.
    const Outcome<Result> refused = calculate(two_line(10.0), language);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.message(), texts().text(language, "error_L1_invalid"));
  }
  EXPECT_EQ(calculate(two_line(10.0), Language::en).message(), "L1 must be smaller than L/2.");
  EXPECT_EQ(calculate(two_line(10.0), Language::fa).message(), u("طول L1 باید کوچکتر از نصف دهانه (L/2) باشد."));
  EXPECT_EQ(calculated(two_line(9.999)).stations.size(), 21u);

  const Result r = calculated(two_line(6.0));
  const QStringList e = column(station_rows(r), 1);
  // A straight rise from 0 to 300 mm over 6000 mm adds 25 mm at each 500 mm station.
  EXPECT_EQ(e.mid(0, 4), QStringList({"0.00", "25.00", "50.00", "75.00"}));
  EXPECT_EQ(e[12], "300.00");  // x = 6 m, the harping point
  EXPECT_EQ(e[13], "300.00");
  EXPECT_EQ(e.last(), "300.00");
}

TEST(StressBeamBridge, RectangleIsTheTopFlangeAlone) {
  Inputs in;
  // What remains is 500 × 150: an area of 75000 mm² with its centroid at 75 mm, half the depth.
  in.Hw = in.tw = in.bbf = in.tbf = 0;
  const Result r = calculated(in);
  EXPECT_DOUBLE_EQ(r.general.Yo, 75.0);
  EXPECT_DOUBLE_EQ(r.general.Zt, r.general.Zb);
  EXPECT_DOUBLE_EQ(r.general.A, 75000.0);
}

TEST(StressBeamBridge, ManualLimitsChangeOnlyTheStationChecks) {
  Inputs manual;
  manual.limits = StressLimits::manual;
  // Filled by position, with the σ_cs limit first. The other six equal the automatic limits as
  // printed for the default girder, so the lowered σ_cs limit is what can turn a check.
  manual.manual = AllowableStresses{10.0, 18.0, -3.92, -2.74, -1.37, 21.0, 18.0};
  const Result automatic = calculated(Inputs{});
  const Result typed = calculated(manual);
  const std::vector<GeneralRowTexts> a = general_rows(automatic), m = general_rows(typed);
  for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].value, m[i].value) << a[i].parameter.toStdString();
  const std::vector<QStringList> rows = station_rows(typed);
  EXPECT_EQ(rows.front()[12], "10.00");
  EXPECT_EQ(rows.front()[13], "OK");        // 7.34 against 10
  EXPECT_EQ(rows.back()[13], "Fail");       // 13.85 against 10
  // Away from the support the second of the two σ_ti limits applies.
  EXPECT_EQ(rows.back()[6], "-1.37");
}

TEST(StressBeamBridge, ComputationFailuresAreReportedWithTheirDescription) {
  Inputs no_area, no_span, no_harping, negative_fc, negative_fci, endless;
  // The flanges vanish by their width and the web by its thickness, leaving an area of 0 to divide
  // by.
  no_area.btf = no_area.bbf = no_area.tw = 0;
  no_span.L = 0;
  // With L1 of 0 the rising part of the strand has no length to divide by.
  no_harping = two_line(0.0);
  negative_fc.fc = -40;
  negative_fci.fci = -30;
  endless.L = 1e6;
  const struct {
    const char* name;
    Inputs in;
    const char* message;
  } cases[] = {
      {"zero area", no_area, "An error occurred: float division by zero"},
      {"zero span, parabolic", no_span, "An error occurred: float division by zero"},
      {"L1 of 0, two-line", no_harping, "An error occurred: float division by zero"},
      {"negative f'c", negative_fc, "An error occurred: math domain error"},
      {"negative f'ci", negative_fci, "An error occurred: math domain error"},
      {"a 1000 km span", endless,
       "An error occurred: a span of 1000000.0 m gives 1000001 stations along half the span; at most 100001 are "
       "computed"},
  };
  for (const auto& c : cases) {
    // Run in Persian although the expected messages are English: computation failures are not
    // translated, unlike the L1 refusal.
    const Outcome<Result> out = calculate(c.in, Language::fa);
    ASSERT_FALSE(out.ok()) << c.name;
    EXPECT_EQ(out.message(), c.message) << c.name;
  }
}

TEST(StressBeamBridge, EccentricityMirroredBeyondMidSpan) {
  // In order: span in m, eccentricity at mid-span and at the support in mm, whether the strand is
  // harped, and L1 in m. The position passed beside it is in mm.
  const ProfileData parabola{20.0, 300.0, 0.0, false, 6.0};
  // 15000 lies 5000 from the far support, where the parabola gives 4 × 300 × 5 × 15 / 20² = 225
  // mm.
  EXPECT_DOUBLE_EQ(calculate_eccentricity(15000, parabola).value(), calculate_eccentricity(5000, parabola).value());
  EXPECT_DOUBLE_EQ(calculate_eccentricity(10000, parabola).value(), 300.0);
  EXPECT_DOUBLE_EQ(calculate_eccentricity(20000, parabola).value(), 0.0);
  const ProfileData harped{20.0, 300.0, 50.0, true, 6.0};
  // Halfway along L1: 50 + (300 − 50) × 3 / 6 = 175 mm. 17000 lies just as far from the other
  // support.
  EXPECT_DOUBLE_EQ(calculate_eccentricity(3000, harped).value(), 175.0);
  EXPECT_DOUBLE_EQ(calculate_eccentricity(17000, harped).value(), 175.0);
  EXPECT_DOUBLE_EQ(calculate_eccentricity(8000, harped).value(), 300.0);
  const ProfileData no_span{0.0, 300.0, 0.0, false, 6.0};
  // The bare description comes back here; calculate puts "An error occurred: " in front of it.
  EXPECT_EQ(calculate_eccentricity(0, no_span).message(), "float division by zero");
}
