/*
 * Checks the tension development length calculation without a window: inputs are built from the
 * real option texts, passed to calculate, and the returned rows are compared cell by cell. The
 * cases cover the plain formula, its caps and 300 mm minimum, and Ktr by formula. Further tests
 * check that texts follow the language and that overflow or an unreadable factor comes back as a
 * failed Outcome with a message.
 */
#include <gtest/gtest.h>

#include "Beam/05-development-length/development-length-Ld/development-length-9-21-3-2/tension_development_length.h"
#include "support/qt_printers.h"

using namespace corvalen;
using namespace corvalen::DevelopmentLength_9_21_3_2;

namespace {

// Takes the text from the calculator's own lists, so a reordered list changes which factor an
// index selects here.
QString item(Language language, const char* list, int index) { return texts().list(language, list).at(index); }

// Leaves ktr_option and its four inputs at their defaults, which the first worked case expects to
// give Ktr = 0.
Inputs first_items(Language language, double fy, double db, double fc, double db_space, double db_cover) {
  Inputs in;
  in.fy = fy;
  in.db = db;
  in.fc = fc;
  in.psi_t_item = item(language, "psi_t_combo", 0);
  in.psi_e_item = item(language, "psi_e_combo", 0);
  in.psi_s_item = item(language, "psi_s_combo", 0);
  in.psi_g_item = item(language, "psi_g_combo", 0);
  in.db_space = db_space;
  in.db_cover = db_cover;
  return in;
}

// Factors of one: ψt "Other bars", ψe "Uncoated", ψs ">=20 mm", ψg "S340...".
Inputs unit_factors(double fy, double db, double fc, double db_space, double db_cover) {
  // The first ψs and ψg items are already 1.0, so just ψt and ψe have to move.
  Inputs in = first_items(Language::en, fy, db, fc, db_space, db_cover);
  in.psi_t_item = item(Language::en, "psi_t_combo", 1);
  in.psi_e_item = item(Language::en, "psi_e_combo", 2);
  return in;
}

// One row to check; a case lists just the rows it is about.
struct Expected {
  int row;
  const char* formula;  // nullptr: not checked
  const char* calculation;
  const char* value;
};

}  // namespace

TEST(TensionDevelopmentLength, WorkedExamples) {
  // Cb / db is 50 / 10 = 5, capped at 2.5. Ld is then 0.8 * 0.9 * 420 * 10 / (5.48 * 2.5), about
  // 221, which the minimum lifts to 300.
  Inputs capped = unit_factors(420, 10, 30, 200, 50);
  capped.psi_s_item = item(Language::en, "psi_s_combo", 1);
  // Atr = 2 * 0.25 * π * 10² = 157.08 and Ktr = 40 * 157.08 / (150 * 4) = 10.47. The ratio (40 +
  // 10.47) / 20 = 2.52 is just over the cap, so Ld = 0.9 * 420 * 20 / (5 * 2.5) = 604.80.
  Inputs with_ktr = unit_factors(420, 20, 25, 100, 40);
  with_ktr.ktr_option = 1;
  with_ktr.ds = 10;
  with_ktr.n_s = 2;
  with_ktr.S = 150;
  with_ktr.n = 4;
  struct Case {
    const char* name;
    Inputs in;
    std::vector<Expected> rows;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"defaults fy 400 db 20 fc 25", first_items(Language::en, 400, 20, 25, 100, 40),
       {{psi_t, "ψt from selection", "Horizontal bars with at least 300 mm fresh concrete below: 1.3", "1.30"},
        {psi_e, nullptr, nullptr, "1.50"},
        {sqrt_fc, "min(sqrt(fc), 8.3)", "min(sqrt(25.00), 8.3) = 5.00", "5.00"},
        {Ktr, "Ktr = 0", "0", "0"},
        {Atr, "-", "-", "-"},
        {Cb, "Cb = min(db_cover, db_space / 2)", "min(40.00, 100.00 / 2) = 40.00", "40.00"},
        {ratio, "min((Cb + Ktr) / db, 2.5)", "min((40.00 + 0.00) / 20.00, 2.5) = 2.00", "2.00"},
        {Ld, "Ld = (ψt * ψe * ψs * ψg) * 0.9 * fy * db / (sqrt_fc * ratio), max(Ld, 300)",
         "(1.30 * 1.50 * 1.00 * 1.00) * 0.9 * 400.00 * 20.00 / (5.00 * 2.00) = 1404.00, max(300)", "1404.00"}},
       ""},
      {"ratio capped and the 300 mm minimum", capped,
       {{psi_s, nullptr, "Bars and wires with diameter <20 mm: 0.8", "0.80"},
        {ratio, nullptr, "min((50.00 + 0.00) / 10.00, 2.5) = 2.50", "2.50"},
        {Ld, nullptr, "(1.00 * 1.00 * 0.80 * 1.00) * 0.9 * 420.00 * 10.00 / (5.48 * 2.50) = 300.00, max(300)",
         "300"}},
       "Ld must be at least 300 mm."},
      {"fc 100 meets the cap", unit_factors(420, 20, 100, 100, 40),
       {{sqrt_fc, nullptr, "min(sqrt(100.00), 8.3) = 8.30", "8.30"}}, ""},
      {"Ktr by formula", with_ktr,
       {{Ktr, "Ktr = 40 * Atr / (S * n)", "40 * 157.08 / (150.00 * 4.00) = 10.47", "10.47"},
        {Atr, "Atr = n_s * 0.25 * π * ds²", "2.00 * 0.25 * π * 10.00² = 157.08", "157.08"},
        {ratio, nullptr, "min((40.00 + 10.47) / 20.00, 2.5) = 2.50", "2.50"},
        {Ld, nullptr, nullptr, "604.80"}},
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome<ResultSteps> out = calculate(c.in, Language::en);
    // Stops here on failure, because the rows are read through out next.
    ASSERT_TRUE(out.ok()) << out.message().toStdString();
    const std::vector<ResultRow>& rows = out->rows;
    ASSERT_EQ(rows.size(), size_t(row_count));
    for (const Expected& e : c.rows) {
      SCOPED_TRACE(e.row);
      const ResultRow& r = rows[e.row];
      // A row's param equals its position, which is what lets the enumerators index the rows.
      EXPECT_EQ(r.param, e.row);
      if (e.formula) {
        EXPECT_EQ(r.formula, QString(e.formula));
      }
      if (e.calculation) {
        EXPECT_EQ(r.calculation, QString(e.calculation));
      }
      EXPECT_EQ(r.value, QString(e.value));
    }
    // The reference and the message are repeated in each row, not just in the Ld row.
    for (const ResultRow& r : rows) EXPECT_EQ(r.extra, (QStringList{"9-21-3-1", c.message}));
  }
}

TEST(TensionDevelopmentLength, MinimumMessageAndItemTextsFollowTheLanguage) {
  Inputs capped = first_items(Language::fa, 420, 10, 30, 200, 50);
  capped.psi_t_item = item(Language::fa, "psi_t_combo", 1);
  capped.psi_e_item = item(Language::fa, "psi_e_combo", 2);
  capped.psi_s_item = item(Language::fa, "psi_s_combo", 1);
  const Outcome<ResultSteps> out = calculate(capped, Language::fa);
  ASSERT_TRUE(out.ok());
  // The factor is read out of the item text, so the Persian digits ۰.۸ must still give the value
  // 0.80.
  EXPECT_EQ(out->rows[psi_s].calculation, QString::fromUtf8("میلگردها و سیمها با قطر <۲۰ mm: ۰.۸"));
  EXPECT_EQ(out->rows[psi_s].value, "0.80");
  for (const ResultRow& r : out->rows) EXPECT_EQ(r.extra.at(1), QString::fromUtf8("Ld باید حداقل ۳۰۰ mm باشد."));
}

TEST(TensionDevelopmentLength, FailuresAreReportedNotShown) {
  // fy * db would be 1e600, beyond the range of a double, so the result has to be a failure rather
  // than a row showing inf.
  Inputs overflow = unit_factors(1e300, 1e300, 25, 100, 40);
  Outcome<ResultSteps> out = calculate(overflow, Language::en);
  ASSERT_FALSE(out.ok());
  EXPECT_EQ(out.message(), "Calculation Error: math range error");
  out = calculate(overflow, Language::fa);
  EXPECT_EQ(out.message(), QString::fromUtf8("خطا در محاسبات: math range error"));
  Inputs not_a_factor = unit_factors(420, 20, 25, 100, 40);
  // The text after the colon is parsed as the factor; "x" is no number, and the message quotes it.
  not_a_factor.psi_g_item = "Steel: x";
  out = calculate(not_a_factor, Language::en);
  ASSERT_FALSE(out.ok());
  EXPECT_EQ(out.message(), "could not convert string to float: 'x'");
}
