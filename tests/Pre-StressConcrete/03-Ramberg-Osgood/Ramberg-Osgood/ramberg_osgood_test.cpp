/*
 * Checks the strand calculation apart from its window. Field texts pass through read_inputs() to
 * become Inputs, calculate() turns those into Curves, and table() and export_sheet() present the
 * same Curves, the first as rounded text and the second as full-precision numbers. Reading and
 * calculating report failure through an Outcome, whose ok() has to be looked at before its value
 * is used. The last test covers the window's texts in both languages.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cmath>

#include "Pre-StressConcrete/03-Ramberg-Osgood/Ramberg-Osgood/ramberg_osgood.h"
#include "base/number_text.h"
#include "support/texts_cases.h"
#include "support/qt_printers.h"
#include "support/xlsx_reader.h"

using namespace corvalen;
using namespace corvalen::RambergOsgood;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// A failure is recorded with its message, and empty Curves come back so that value() is not called
// on a failed Outcome. Being non-fatal, it lets the calling test run on.
Curves calculated(const Inputs& in) {
  const Outcome<Curves> out = calculate(in, Language::en);
  EXPECT_TRUE(out.ok()) << out.message().toStdString();
  return out.ok() ? out.value() : Curves{};
}

QStringList row_at(const Curves& c, int i) { return table(c, Language::en).data.at(static_cast<std::size_t>(i)); }

// The texts of a form left at its defaults. Tests overwrite one field at a time, so a refusal can
// be traced to that field.
FrameInputs default_fields() {
  FrameInputs fields;
  for (const auto& [key, text] : {std::pair<const char*, const char*>{"fpu", "1860"}, {"Ep", "200000"},
                                  {"A_lr", "0.025"}, {"B_lr", "118"}, {"C_lr", "10"}, {"A_sr", "0.03"},
                                  {"B_sr", "121"}, {"C_sr", "6"}})
    fields.set_field(QString::fromLatin1(key), u(text));
  return fields;
}

}  // namespace

// Strain grows by 0.0005 a row, so row 20 is 0.0100 and row 100 is 0.0500. The error cell is the
// gap to the elastic stress Ep × strain, as a share of it: at 0.0100 that stress is 2000 MPa, and
// (2000 − 1673.90) / 2000 gives 16.31 %; at 0.0500 it is 10000 MPa, and 1860.00 leaves 81.40 %.
TEST(RambergOsgood, DefaultStrandRowsToThePrintedDigits) {
  const Curves c = calculated(Inputs{});
  ASSERT_EQ(c.strain.size(), 101u);
  const struct {
    int row;
    QStringList cells;
  } cases[] = {
      {0, {"0.0000", "0.00", "0.00", "0.00", "0.00"}},
      {20, {"0.0100", "1673.90", "16.31", "1591.07", "20.45"}},
      {100, {"0.0500", "1860.00", "81.40", "1860.00", "81.40"}},
  };
  for (const auto& expected : cases) EXPECT_EQ(row_at(c, expected.row), expected.cells) << expected.row;
}

TEST(RambergOsgood, EachKindReachesTheCapAtItsPrintedStrainAndStaysThere) {
  const Curves c = calculated(Inputs{});
  const ResultsTableData t = table(c, Language::en);
  const struct {
    // Columns 1 and 3 hold the LR and SR stresses; 2 and 4 hold their errors.
    int column;
    const char* first_capped_strain;
  } kinds[] = {{1, "0.0415"}, {3, "0.0430"}};
  for (const auto& kind : kinds) {
    int first = -1;
    for (int i = 0; i < 101; ++i)
      if (t.data[i][kind.column] == "1860.00") {
        first = i;
        break;
      }
    // Stops here if the cap was not found, since -1 would be used as a row index below.
    ASSERT_GE(first, 0);
    EXPECT_EQ(t.data[first][0], kind.first_capped_strain);
    for (int i = first; i < 101; ++i) EXPECT_EQ(t.data[i][kind.column], "1860.00") << t.data[i][0].toStdString();
  }
}

TEST(RambergOsgood, UltimateStrengthAndModulusExtremes) {
  Inputs high_cap;
  high_cap.fpu = 1e6;
  const Curves uncapped = calculated(high_cap);
  // With the cap far out of reach the curve must pass the usual 1860, which shows that fpu was
  // what held it there.
  for (double fp : uncapped.stress_lr) EXPECT_LT(fp, 1e6);
  EXPECT_GT(uncapped.stress_lr.back(), 1860.0);

  Inputs no_strength;
  no_strength.fpu = 0;
  const ResultsTableData zero = table(calculated(no_strength), Language::en);
  EXPECT_EQ(zero.data[0], QStringList({"0.0000", "0.00", "0.00", "0.00", "0.00"}));
  // A stress of 0 is 100 % away from any nonzero elastic stress. Row 0 is checked on its own
  // because its elastic stress is 0 as well, and its error is then shown as 0.00. mid(1) drops the
  // strain cell.
  for (int i = 1; i < 101; ++i)
    EXPECT_EQ(zero.data[i].mid(1), QStringList({"0.00", "100.00", "0.00", "100.00"})) << i;

  // Without a modulus the elastic stress is 0 on every row, so each error would be a division by
  // zero; the table must show 0.00 instead.
  Inputs no_modulus;
  no_modulus.Ep = 0;
  for (const QStringList& row : table(calculated(no_modulus), Language::en).data)
    EXPECT_EQ(row.mid(1), QStringList({"0.00", "0.00", "0.00", "0.00"}));
}

TEST(RambergOsgood, UndefinedPowersFailInsteadOfShowingNoNumber) {
  Inputs zero_C_lr, zero_C_sr, negative_B;
  zero_C_lr.lr.C = 0;
  zero_C_sr.sr.C = 0;
  negative_B.sr.B = -121;
  negative_B.sr.C = 6.5;  // a negative base to a fractional power
  const struct {
    const char* name;
    Inputs in;
    const char* message;
  } cases[] = {
      {"C of 0 (LR)", zero_C_lr, "float division by zero"},
      {"C of 0 (SR)", zero_C_sr, "float division by zero"},
      {"negative B, fractional C", negative_B, "math domain error"},
  };
  for (const auto& c : cases) {
    // Persian is requested, yet the expected messages are English: calculate() reports these
    // errors untranslated, and the window words the domain error in Persian itself.
    const Outcome<Curves> out = calculate(c.in, Language::fa);
    ASSERT_FALSE(out.ok()) << c.name;
    EXPECT_EQ(out.message(), c.message) << c.name;
  }
}

TEST(RambergOsgood, FieldsReadWithPersianDigitsAndEmptyOnesRefused) {
  FrameInputs fields = default_fields();
  fields.set_field("fpu", u("۱۸۶۰"));
  const Outcome<Inputs> persian = read_inputs(fields, Language::fa);
  ASSERT_TRUE(persian.ok());
  EXPECT_EQ(persian->fpu, 1860.0);
  EXPECT_EQ(persian->sr.C, 6.0);

  for (const char* key : {"Ep", "C_sr"}) {
    FrameInputs broken = default_fields();
    broken.set_field(key, "");
    EXPECT_EQ(read_inputs(broken, Language::en).message(), "Please fill all inputs with valid numbers.") << key;
    EXPECT_EQ(read_inputs(broken, Language::fa).message(), u("لطفاً تمام ورودی\u200cها را با اعداد معتبر پر کنید."));
  }
  FrameInputs text = default_fields();
  text.set_field("A_lr", "abc");
  EXPECT_FALSE(read_inputs(text, Language::en).ok());
}

TEST(RambergOsgood, ExportHoldsFullPrecisionUnderTheExportLanguageHeaders) {
  const Curves c = calculated(Inputs{});
  EXPECT_EQ(export_file_name(), "Ramberg_Osgood_Results.xlsx");
  QTemporaryDir dir;
  const QString path = dir.filePath(export_file_name());
  ASSERT_TRUE(write_workbook(path, {export_sheet(c, Language::en)}).ok());
  const corvalen::testing::XlsxBook book = corvalen::testing::read_xlsx(path);
  ASSERT_TRUE(book.ok) << book.error.toStdString();
  ASSERT_EQ(book.sheets.size(), 1u);
  const corvalen::testing::XlsxSheet& sheet = book.sheets[0];
  // One header row and 101 points, so point i of the curves is at sheet row i + 1; row 21 below is
  // point 20, strain 0.01.
  ASSERT_EQ(sheet.rows.size(), 102u);
  const std::vector<QVariant> headers(sheet.rows[0]);
  EXPECT_EQ(headers[0].toString(), u("Strain (ε)"));
  EXPECT_EQ(headers[4].toString(), "Absolute Error SR (%)");
  EXPECT_FALSE(sheet.right_to_left);
  const std::vector<QVariant>& at_1_percent = sheet.rows[21];
  EXPECT_DOUBLE_EQ(at_1_percent[0].toDouble(), 0.01);
  EXPECT_DOUBLE_EQ(at_1_percent[1].toDouble(), c.stress_lr[20]);
  EXPECT_NE(at_1_percent[1].toDouble(), 1673.90);  // not the rounded text
  EXPECT_DOUBLE_EQ(at_1_percent[4].toDouble(), c.error_sr[20]);

  // The Persian sheet is examined in memory, without writing a second file.
  const WorkbookSheet persian = export_sheet(c, Language::fa);
  EXPECT_TRUE(persian.right_to_left);
  EXPECT_EQ(persian.headers,
            QStringList({u("کرنش (ε)"), u("تنش LR (MPa)"), u("قدر مطلق خطا LR (%)"), u("تنش SR (MPa)"),
                         u("قدر مطلق خطا SR (%)")}));
}

TEST(RambergOsgood, TextsOfTheWindowInBothLanguages) {
  const TextsTable& t = texts();
  corvalen::testing::expect_texts(t, {
      {"window_title", "محاسبه تنش-کرنش فولاد (Ramberg-Osgood)", "Steel Stress-Strain Calculator (Ramberg-Osgood)"},
      {"tab_inputs", "ورودی\u200cها و تنظیمات", "Inputs & Settings"},
      {"group_sr", "پارامترهای Stress-Relieved (SR) - تنش\u200cزدایی شده", "Stress-Relieved (SR) Parameters"},
      {"A_label", "پارامتر A:", "Parameter A:"},
      {"plot_button", "ترسیم نمودارها", "Draw Charts"},
      {"results_label", "جدول نتایج:", "Results Table:"},
      {"success_save", "فایل با موفقیت ذخیره شد.", "File saved successfully."},
      {"language_label", "زبان (Language):", "Language:"},
  });
  // Each language lists itself first, so index 0 of the combo is the language in use.
  EXPECT_EQ(t.list(Language::fa, "language_combo"), QStringList({u("فارسی"), "English"}));
  EXPECT_EQ(t.list(Language::en, "language_combo"), QStringList({"English", u("فارسی")}));
}
