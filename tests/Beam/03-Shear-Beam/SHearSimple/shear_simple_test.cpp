/*
 * Runs the simple shear check without a window on one worked beam and compares the rows it
 * returns, first in English and then in Persian. The expected rows come from a shared example that
 * the ShearBeamStation test also uses, so an edit to that example reaches both. A row carries an
 * index into the list of parameter names, and the tests look its name up through that index.
 */
#include <gtest/gtest.h>

#include "Beam/03-Shear-Beam/SHearSimple/shear_simple.h"
#include "Beam/03-Shear-Beam/shear_check_example.h"
#include "support/qt_printers.h"
#include "support/result_cells.h"

using namespace corvalen;
using namespace corvalen::SHearSimple;
using corvalen::testing::row_cells;

namespace {
// The inner braces start with b and d and end with S; the 200 after them is Vu.
const Inputs kExample{{300, 450, 25, 400, 2, 10, 150}, 200};
const char* kPersianNoteRequired = "طبق بند 9-11-5-2-1 (اگر موارد جدول 9-11-2 باشد، کنترل لازم نیست.)";
}  // namespace

TEST(SHearSimple, WorkedExampleMovesClauseAndNoteToTheirRows) {
  const Outcome<ResultSteps> r = calculate(kExample, Language::en);
  ASSERT_TRUE(r.ok());
  ASSERT_EQ(r->rows.size(), 15u);
  const QStringList names = texts().list(Language::en, "param_names");
  // The simple check shows its minimum-steel note in Persian in both languages.
  const std::vector<QStringList> expected =
      shear_check_testing::worked_check_rows(shear_check_testing::NotesOn::checks, kPersianNoteRequired);
  ASSERT_EQ(expected.size(), 15u);
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(row_cells(r->rows[i], names), expected[i]) << "row " << i + 1;
}

TEST(SHearSimple, PersianParameterNamesAndResult) {
  const Outcome<ResultSteps> r = calculate(kExample, Language::fa);
  ASSERT_TRUE(r.ok());
  const QStringList names = texts().list(Language::fa, "param_names");
  ASSERT_EQ(names.size(), 15);
  EXPECT_EQ(names[r->rows[6].param], QString::fromUtf8("چک حداقل آرماتور"));
  EXPECT_EQ(names[r->rows[14].param], QString::fromUtf8("نتیجه"));
  EXPECT_EQ(r->rows[14].value, QString::fromUtf8("مقطع برای برش جوابگو است."));
  EXPECT_TRUE(texts().unmatched_keys().isEmpty());
}
