/*
 * Checks the hooked bar calculation directly: the length Ldh from four factors, and the bend
 * diameter and extension looked up by bar type, hook type and diameter. A small helper turns
 * option positions into inputs, so a case names just what differs from the first items. The table
 * test walks the diameter ranges and the gaps between them, where the result is "-" instead of a
 * number. The remaining tests cover the ψc choice, the row texts and overflow.
 */
#include <gtest/gtest.h>

#include "Beam/05-development-length/development-length-Ldh-Hook/development-length-Ldh-Hook-9-21-3-3/hook_development_length.h"
#include "support/qt_printers.h"

using namespace corvalen;
using namespace corvalen::DevelopmentLengthLdhHook_9_21_3_3;

namespace {

// Positions in the option lists; the default is the first item of each. Bar 0 is longitudinal and
// 1 transverse; hook 0, 1 and 2 are 90°, 135° and 180°.
struct Choice {
  int psi_e = 0, psi_r = 0, psi_o = 0, psi_c = 0, bar = 0, hook = 0;
};

Inputs hooked(Language language, double fy, double db, double fc, Choice c = {}) {
  auto item = [&](const char* list, int i) { return texts().list(language, list).at(i); };
  Inputs in;
  in.fy = fy;
  in.db = db;
  in.fc = fc;
  in.psi_e_item = item("psi_e_combo", c.psi_e);
  in.psi_r_item = item("psi_r_combo", c.psi_r);
  in.psi_o_item = item("psi_o_combo", c.psi_o);
  // ψc, the bar and the hook are passed as positions, while the other three factors are passed as
  // item texts. The first ψc item needs fc to get its number.
  in.psi_c_index = c.psi_c;
  in.bar_type = c.bar;
  in.hook_type = c.hook;
  return in;
}

}  // namespace

TEST(HookDevelopmentLength, WorkedExamples) {
  struct Case {
    const char* name;
    Inputs in;
    QStringList values;        // every row's Value
    QStringList calculations;  // ψc, Ldh, bend diameter and extension rows
  };
  // In the first case ψc is 25 / 105 + 0.6 = 0.8381 and enters Ldh unrounded: 1.2 * 0.8381 *
  // 323.07 = 324.91. The 0.84 shown in the row would give 325.65.
  const Case cases[] = {
      {"first items fy 420 db 20 fc 25 (longitudinal 90°: extension 12·db, no warning)",
       hooked(Language::en, 420, 20, 25),
       {"1.20", "1.00", "1.00", "0.84", "5.00", "324.91", "120.00", "240.00"},
       {"25.00/105 + 0.6 = 0.84",
        "(1.20 * 1.00 * 1.00 * 0.84) * 0.043 * 420.00 * 20.00^1.5 / 5.00 = 324.91", "6 * db = 120.00",
        "12 * db = 240.00"}},
      {"second ψe and ψc items", hooked(Language::en, 420, 20, 25, {1, 0, 0, 1}),
       {"1.00", "1.00", "1.00", "1.00", "5.00", "323.07", "120.00", "240.00"},
       {"Concrete with fc≥42 MPa: 1.0",
        "(1.00 * 1.00 * 1.00 * 1.00) * 0.043 * 420.00 * 20.00^1.5 / 5.00 = 323.07", "6 * db = 120.00",
        "12 * db = 240.00"}},
      {"every factor 1.0, no lower bound on Ldh", hooked(Language::en, 300, 10, 40, {1, 0, 0, 1}),
       {"1.00", "1.00", "1.00", "1.00", "6.32", "64.50", "60.00", "120.00"},
       {"Concrete with fc≥42 MPa: 1.0",
        "(1.00 * 1.00 * 1.00 * 1.00) * 0.043 * 300.00 * 10.00^1.5 / 6.32 = 64.50", "6 * db = 60.00",
        "12 * db = 120.00"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome<ResultSteps> out = calculate(c.in, Language::en);
    ASSERT_TRUE(out.ok()) << out.message().toStdString();
    ASSERT_EQ(out->rows.size(), size_t(row_count));
    QStringList values, calculations;
    for (const ResultRow& r : out->rows) values << r.value;
    // The other rows are checked by value alone.
    for (int row : {psi_c, Ldh, min_bend_dia, Lext}) calculations << out->rows[row].calculation;
    EXPECT_EQ(values, c.values);
    EXPECT_EQ(calculations, c.calculations);
    for (const ResultRow& r : out->rows) EXPECT_EQ(r.extra.at(1), "") << "no row carries a message";
  }
}

TEST(HookDevelopmentLength, TableTextsAndReferences) {
  const Outcome<ResultSteps> out = calculate(hooked(Language::fa, 420, 20, 25), Language::fa);
  ASSERT_TRUE(out.ok());
  const auto& rows = out->rows;
  EXPECT_EQ(rows[psi_e].calculation, QString::fromUtf8("میلگردهای با اندود اپوکسی یا دوگانه: ۱.۲"));
  EXPECT_EQ(rows[Ldh].formula, "Ldh = (ψe * ψr * ψo * ψc) * 0.043 * fy * db^1.5 / sqrt_fc");
  // Neither row has a formula of its own; both name the tables they are read from.
  for (int row : {min_bend_dia, Lext}) EXPECT_EQ(rows[row].formula, QString::fromUtf8("از جدول ۹-۲۱-۱ یا ۹-۲۱-۲"));
  for (int row = 0; row < row_count; ++row)
    EXPECT_EQ(rows[row].extra.at(0),
              row <= sqrt_fc ? QString("9-21-3-3-1") : QString::fromUtf8("جدول ۹-۲۱-۱ یا ۹-۲۱-۲"))
        << row;
  // The parameter names are indexed by the same enumerators as the rows, so the two orders must
  // stay in step.
  EXPECT_EQ(texts().list(Language::fa, "param_names").at(min_bend_dia), QString::fromUtf8("حداقل قطر داخلی خم"));
  EXPECT_EQ(texts().list(Language::en, "param_names").at(min_bend_dia), "Minimum Inside Bend Diameter");
}

// Bar type × hook type × db over the range bounds and the gaps between them.
TEST(HookDevelopmentLength, BendAndExtensionTables) {
  // Bend and extension are looked up separately, so one can be "-" while the other has a number.
  struct Case {
    int bar, hook;
    double db;
    const char* bend;       // Calculation of the bend-diameter row
    const char* extension;  // Calculation of the extension row
  };
  // Longitudinal bends have entries for 10 to 25, 28 to 34 and 36 to 55 mm; 26, 35 and 60 fall
  // outside them. Transverse bars use 10 to 16 and 18 to 25, so 17 is a gap for them but not for
  // longitudinal bars. The fixed minimum governs small bars: at 12 mm, 6 * 12 = 72 gives way to
  // 75, while at 16 mm the result is 96.
  const Case cases[] = {
      // longitudinal, 90°: the extension is 12·db at every diameter
      {0, 0, 8, "-", "12 * db = 96.00"},
      {0, 0, 10, "6 * db = 60.00", "12 * db = 120.00"},
      {0, 0, 25, "6 * db = 150.00", "12 * db = 300.00"},
      {0, 0, 26, "-", "12 * db = 312.00"},
      {0, 0, 28, "8 * db = 224.00", "12 * db = 336.00"},
      {0, 0, 30, "8 * db = 240.00", "12 * db = 360.00"},
      {0, 0, 34, "8 * db = 272.00", "12 * db = 408.00"},
      {0, 0, 35, "-", "12 * db = 420.00"},
      {0, 0, 36, "10 * db = 360.00", "12 * db = 432.00"},
      {0, 0, 55, "10 * db = 550.00", "12 * db = 660.00"},
      {0, 0, 60, "-", "12 * db = 720.00"},
      // longitudinal, 135°: neither
      {0, 1, 20, "-", "-"},
      {0, 1, 30, "-", "-"},
      // longitudinal, 180°
      {0, 2, 17, "6 * db = 102.00", "4 * db = 68.00"},
      {0, 2, 26, "-", "4 * db = 104.00"},
      {0, 2, 40, "10 * db = 400.00", "4 * db = 160.00"},
      // transverse, 90°
      {1, 0, 8, "-", "-"},
      {1, 0, 10, "4 * db = 40.00", "max(6 * db, 75) = 75.00"},
      {1, 0, 12, "4 * db = 48.00", "max(6 * db, 75) = 75.00"},
      {1, 0, 16, "4 * db = 64.00", "max(6 * db, 75) = 96.00"},
      {1, 0, 17, "-", "-"},
      {1, 0, 18, "6 * db = 108.00", "12 * db = 216.00"},
      {1, 0, 20, "6 * db = 120.00", "12 * db = 240.00"},
      {1, 0, 25, "6 * db = 150.00", "12 * db = 300.00"},
      {1, 0, 26, "-", "-"},
      // transverse, 135°
      {1, 1, 8, "-", "max(6 * db, 75) = 75.00"},
      {1, 1, 14, "4 * db = 56.00", "max(6 * db, 75) = 84.00"},
      {1, 1, 32, "-", "max(6 * db, 75) = 192.00"},
      // transverse, 180°
      {1, 2, 10, "4 * db = 40.00", "max(4 * db, 65) = 65.00"},
      {1, 2, 20, "6 * db = 120.00", "max(4 * db, 65) = 80.00"},
      {1, 2, 17, "-", "max(4 * db, 65) = 68.00"},
  };
  for (const Case& c : cases) {
    // Names the combination in a failure message, since the cases have no name of their own.
    SCOPED_TRACE(::testing::Message() << "bar " << c.bar << " hook " << c.hook << " db " << c.db);
    const Outcome<ResultSteps> out =
        calculate(hooked(Language::en, 420, c.db, 25, {0, 0, 0, 0, c.bar, c.hook}), Language::en);
    ASSERT_TRUE(out.ok());
    const ResultRow& bend = out->rows[min_bend_dia];
    const ResultRow& extension = out->rows[Lext];
    EXPECT_EQ(bend.calculation, QString(c.bend));
    EXPECT_EQ(extension.calculation, QString(c.extension));
    // The Value is the number after " = ", or "-" without a table entry.
    auto value_of = [](const QString& calculation) {
      // Takes the last piece, so "max(6 * db, 75) = 96.00" becomes "96.00".
      return calculation == "-" ? calculation : calculation.section(" = ", -1);
    };
    EXPECT_EQ(bend.value, value_of(bend.calculation));
    EXPECT_EQ(extension.value, value_of(extension.calculation));
    // A missing bend entry puts no message in the extension row either.
    EXPECT_EQ(extension.extra.at(1), "");
  }
}

TEST(HookDevelopmentLength, PsiCGoesByTheItem) {
  // The first item computes fc/105 + 0.6 even above 42 MPa: the choice stands.
  Outcome<ResultSteps> out = calculate(hooked(Language::en, 420, 20, 63), Language::en);
  // 63 / 105 + 0.6 = 1.2, so the result is not limited to 1.0.
  EXPECT_EQ(out->rows[psi_c].value, "1.20");
  EXPECT_EQ(out->rows[psi_c].calculation, "63.00/105 + 0.6 = 1.20");
  // The second item is 1.0 in both languages.
  for (Language language : {Language::fa, Language::en}) {
    // fc is 25 here, below the 42 MPa the item speaks of, and the factor is still 1.0.
    out = calculate(hooked(language, 420, 20, 25, {0, 0, 0, 1}), language);
    EXPECT_EQ(out->rows[psi_c].value, "1.00");
    EXPECT_EQ(out->rows[psi_c].calculation, texts().list(language, "psi_c_combo").at(1));
  }
}

TEST(HookDevelopmentLength, OverflowOfTheRootPowerIsAFailure) {
  for (Language language : {Language::en, Language::fa}) {
    // db^1.5 would be 1e450, so the power overflows by itself, before fy is multiplied in.
    const Outcome<ResultSteps> out = calculate(hooked(language, 420, 1e300, 25), language);
    ASSERT_FALSE(out.ok());
    // Just the end is compared, because the words before it depend on the language.
    EXPECT_TRUE(out.message().endsWith("math range error")) << out.message().toStdString();
  }
  // Here the power is 1e150 and fits; it is the product with fy = 1e300 that overflows. Both ways
  // must end in the same failure.
  EXPECT_EQ(calculate(hooked(Language::en, 1e300, 1e100, 25), Language::en).message(),
            "Calculation Error: math range error");
}
