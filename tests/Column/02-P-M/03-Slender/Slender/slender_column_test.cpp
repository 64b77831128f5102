#include "Column/02-P-M/03-Slender/Slender/slender_column.h"

#include <gtest/gtest.h>

#include "base/number_text.h"
#include "support/qt_printers.h"

using namespace corvalen;
using namespace corvalen::Slender;
using interaction::make_layer;

namespace {

// b = h = 400, fc 30, K 1, Lu 4000, β_dns 0.6, Pu 1000 kN, M1 = M2 = 100 kN·m.
Inputs worked_example(Curvature curvature = Curvature::single) {
  Inputs in;
  in.fc = 30, in.fy = 400, in.b = 400, in.h = 400;
  in.pu = 1000;
  in.layers = {make_layer(3, 20, 60), make_layer(2, 20, 200), make_layer(3, 20, 340)};
  in.slender_check = true;
  in.m1 = 100, in.m2 = 100, in.k = 1, in.lu = 4000;
  in.beta_dns = 0.6;
  in.curvature = curvature;
  return in;
}

QString info(const Calculated<Payload>& out) { return out.steps.rows.at(interaction::row_info).extra.value(1); }

std::vector<QStringList> details(const Payload& p) { return slender_detail_rows(p.slender_details); }

}  // namespace

// Single curvature: r = 115.47, λ = 34.64, Cm = 1.00, δ = 1.19, Mc = 118.69 kN·m, e with M2 100.00 mm
// and with Mc 118.69 mm. The minimum moment is Pu (15 + 0.03 h)/1000 = 1000 · 27/1000 = 27.00 kN·m;
// the printed 16.20 comes from a factor 0.003 on h, a tenfold slip (M2 = 100 governs either way).
TEST(SlenderColumn, SingleCurvatureWorkedExample) {
  const auto out = calculate(worked_example(), Language::en);
  ASSERT_TRUE(out.ok()) << out.message().toStdString();
  const std::vector<QStringList> expected = {
      {"λ", "34.64", ""},       {"r", "115.47", "mm"},
      {"Ig", "2133333333.33", "mm^4"}, {"Ag", "160000.00", "mm^2"},
      {"Ec", "25742.96", "MPa"}, {"EI_eff", "13729578774796.16", "N.mm^2"},
      {"Pc", "8469.09", "kN"},  {"Cm", "1.00", ""},
      {"δ", "1.19", ""},        {"M2_min", "27.00", "kN.m"},
      {"Mc", "118.69", "kN.m"},
  };
  EXPECT_EQ(details(out->payload), expected);
  EXPECT_TRUE(offers_slender_details(out->payload));
  EXPECT_EQ(fixed(*out->payload.user_mu), "118.69");
  EXPECT_EQ(info(out.value()),
            "ρg = 1.57%; e (with M2) = 100.00 mm; e (with Mc) = 118.69 mm; Point is inside or on the design curve");
  // Two-decimal cells: Φ at A reads 0.52, D and E 0.90.
  EXPECT_EQ(out->steps.rows[interaction::row_A].value, "0.52");
  EXPECT_EQ(out->steps.rows[interaction::row_A].calculation, "0.00");
  EXPECT_EQ(out->steps.rows[interaction::row_D].value, "0.90");
  EXPECT_TRUE(out->steps.warnings.isEmpty());
}

TEST(SlenderColumn, DoubleCurvatureRaisesDeltaToOne) {
  const auto out = calculate(worked_example(Curvature::double_curvature), Language::en);
  ASSERT_TRUE(out.ok());
  const std::vector<QStringList> d = details(out->payload);
  EXPECT_EQ(d[7], (QStringList{"Cm", "0.20", ""}));
  EXPECT_EQ(d[8], (QStringList{"δ", "1", ""}));
  EXPECT_EQ(d[10], (QStringList{"Mc", "100.00", "kN.m"}));
  EXPECT_EQ(*out->payload.user_mu, 100.0);
}

TEST(SlenderColumn, SlendernessLimitOfTwentyTwo) {
  struct Case {
    double lu;
    bool magnified;
    const char* lambda;
  } cases[] = {{2540, false, "22.00"}, {2541, true, "22.01"}};
  for (const Case& c : cases) {
    Inputs in = worked_example();
    in.lu = c.lu;
    in.m2 = 10;  // below the minimum moment of 27 kN·m
    const auto out = calculate(in, Language::en);
    ASSERT_TRUE(out.ok());
    EXPECT_EQ(offers_slender_details(out->payload), c.magnified) << c.lu;
    EXPECT_EQ(details(out->payload)[0], (QStringList{"λ", c.lambda, ""}));
    if (!c.magnified) {
      // No magnification and no minimum moment: Mc is M2 as typed.
      EXPECT_EQ(details(out->payload).size(), 4u);
      EXPECT_EQ(*out->payload.user_mu, 10.0);
      EXPECT_EQ(info(out.value()),
                "ρg = 1.57%; No need for slender column design; e (with M2) = 10.00 mm; e (with Mc) = 10.00 mm; "
                "Point is inside or on the design curve");
    } else {
      // Magnified: Mc = δ M2,min while e with M2 keeps the typed M2.
      const Slenderness& s = *out->payload.slenderness;
      EXPECT_EQ(fixed(s.M2_min), "27.00");
      EXPECT_DOUBLE_EQ(*s.Mc, s.delta * 27.0);
      EXPECT_TRUE(info(out.value()).startsWith("ρg = 1.57%; e (with M2) = 10.00 mm; e (with Mc) = "));
    }
  }
  Inputs fa = worked_example();
  fa.lu = 2000;
  EXPECT_TRUE(info(calculate(fa, Language::fa).value()).contains(QString::fromUtf8("نیاز به طراحی برای ستون لاغر نیست")));
}

TEST(SlenderColumn, EndMomentRatioAsTyped) {
  Inputs in = worked_example();
  in.m1 = 150;  // larger than M2 in single curvature: Cm = 0.6 + 0.4·1.5 = 1.2, unbounded
  const auto out = calculate(in, Language::en);
  ASSERT_TRUE(out.ok());
  EXPECT_DOUBLE_EQ(out->payload.slenderness->Cm, 1.2);
}

// At Pu ≥ 0.75 Pc (here 6351.8208 kN) the column buckles: instability is reported in the row and
// as a warning, with no inside/outside verdict, no δ and no Mc.
TEST(SlenderColumn, InstabilityAtThreeQuartersOfTheCriticalLoad) {
  for (double pu : {6351.83, 7000.0, 0.75 * 8469.094443801953}) {
    Inputs in = worked_example();
    in.pu = pu;
    const auto out = calculate(in, Language::en);
    ASSERT_TRUE(out.ok()) << pu;
    const Payload& p = out->payload;
    EXPECT_TRUE(p.slenderness->unstable);
    EXPECT_FALSE(p.slenderness->Mc.has_value());
    EXPECT_FALSE(p.user_mu.has_value());
    EXPECT_FALSE(p.inside.has_value());
    EXPECT_TRUE(offers_slender_details(p));
    QStringList names;
    for (const QStringList& row : details(p)) names << row[0];
    EXPECT_EQ(names, (QStringList{"λ", "r", "Ig", "Ag", "Ec", "EI_eff", "Pc", "Cm", "M2_min"}));
    EXPECT_EQ(out->steps.warnings, QStringList{"Column is unstable (Pu ≥ 0.75 Pc): enlarge the section"});
    EXPECT_TRUE(info(out.value()).endsWith("; Column is unstable (Pu ≥ 0.75 Pc): enlarge the section"));
    EXPECT_FALSE(info(out.value()).contains("inside"));
    EXPECT_FALSE(info(out.value()).contains("with Mc"));
  }
  // Just below the limit the magnifier is large and finite.
  Inputs below = worked_example();
  below.pu = 6351.8;
  const auto out = calculate(below, Language::fa);
  ASSERT_TRUE(out.ok());
  EXPECT_FALSE(out->payload.slenderness->unstable);
  EXPECT_GT(out->payload.slenderness->delta, 1000);
  EXPECT_TRUE(out->steps.warnings.isEmpty());
}

TEST(SlenderColumn, WithoutTheOptionTheTypedMomentIsChecked) {
  Inputs in = worked_example();
  in.slender_check = false;
  in.mu = 80;
  const auto out = calculate(in, Language::en);
  ASSERT_TRUE(out.ok());
  EXPECT_FALSE(out->payload.slenderness.has_value());
  EXPECT_FALSE(offers_slender_details(out->payload));
  EXPECT_EQ(*out->payload.user_mu, 80.0);
  EXPECT_EQ(info(out.value()),
            "ρg = 1.57%; e (with M2) = 80.00 mm; e (with Mc) = 80.00 mm; Point is inside or on the design curve");
  in.mu = 0;
  EXPECT_EQ(info(calculate(in, Language::en).value()), "ρg = 1.57%; Point is inside or on the design curve");
  in.mu.reset();
  EXPECT_EQ(info(calculate(in, Language::en).value()), "ρg = 1.57%");
}

TEST(SlenderGate, ModeDecidesWhichFieldsAreExamined) {
  auto fields = [](std::map<QString, QString> typed) {
    FrameInputs in;
    for (const auto& [key, text] : typed) in.set_field(key, text);
    return in;
  };
  const std::map<QString, QString> base{{"fc", "30"}, {"fy", "400"}, {"b", "400"}, {"h", "400"}, {"cover", "40"}};
  auto with = [&](std::map<QString, QString> more) {
    std::map<QString, QString> t = base;
    for (const auto& [k, v] : more) t[k] = v;
    return fields(t);
  };
  const std::vector<interaction::LayerCells> rows{{"3", "20", "60"}, {"3", "20", "340"}};
  const std::map<QString, QString> slender{{"pu", "1000"}, {"m1", "100"}, {"m2", "100"}, {"k", "1"}, {"lu", "4000"}};
  auto slender_with = [&](std::map<QString, QString> more) {
    std::map<QString, QString> t = slender;
    for (const auto& [k, v] : more) t[k] = v;
    return with(t);
  };
  EXPECT_TRUE(gate(slender_with({}), true, rows).calculate);
  // A non-number left in the hidden Mu is not examined in slender mode.
  EXPECT_TRUE(gate(slender_with({{"mu", "abc"}}), true, rows).calculate);
  EXPECT_TRUE(gate(slender_with({{"mu", "abc"}}), false, rows).non_number);
  EXPECT_FALSE(gate(slender_with({{"pu", ""}}), true, rows).calculate);
  EXPECT_FALSE(gate(slender_with({{"lu", "0"}}), true, rows).calculate);
  EXPECT_FALSE(gate(slender_with({{"beta_dns", "-0.1"}}), true, rows).calculate);
  EXPECT_TRUE(gate(slender_with({{"beta_dns", ""}}), true, rows).calculate);
  EXPECT_TRUE(gate(slender_with({{"beta_dns", "0"}}), true, rows).calculate);
  // Off: the slender inputs are not examined, Pu is optional.
  EXPECT_TRUE(gate(with({{"m1", "abc"}}), false, rows).calculate);
  EXPECT_FALSE(gate(with({{"e", "-1"}}), true, rows).calculate);
}

TEST(SlenderColumn, FailuresAreReportedNotShown) {
  Inputs in = worked_example();
  in.layers.resize(1);
  EXPECT_EQ(calculate(in, Language::en).message(), "At least two reinforcement layers are required!");
  in = worked_example();
  in.m2 = 0;  // the end-moment ratio has no value
  EXPECT_EQ(calculate(in, Language::en).message(), "float division by zero");
  in = worked_example();
  in.lu = 1e300;
  in.k = 1e300;
  EXPECT_EQ(calculate(in, Language::en).message(), "math range error");
}
