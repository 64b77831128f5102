/*
 * Checks the compression development length calculation directly: two expressions and a 200 mm
 * floor compete, and the largest becomes Ldc. Each worked case lets a different one of the three
 * govern and compares the whole Value column. The other tests cover Persian row texts and overflow
 * as a failure.
 */
#include <gtest/gtest.h>

#include "Beam/05-development-length/development-length-Ldc/development-length-Ldc-9-21-3-8-1/compression_development_length.h"
#include "support/qt_printers.h"

using namespace corvalen;
using namespace corvalen::DevelopmentLengthLdc_9_21_3_8_1;

namespace {
// Filled by position, so the order must match the fields of Inputs. Item 0 is confined (0.75),
// item 1 the other cases (1.0).
Inputs bar(Language language, double fy, double db, double fc, int psi_r_index) {
  return {fy, db, fc, texts().list(language, "psi_r_combo").at(psi_r_index)};
}
}  // namespace

TEST(CompressionDevelopmentLength, WorkedExamples) {
  struct Case {
    const char* name;
    Inputs in;
    QStringList values;  // ψr, sqrt_fc, Ldc1, Ldc2, Ldc
    const char* ldc_calculation;
    const char* ldc_message;
  };
  // First case: 0.24 * 420 * 20 / 5 = 403.20 against 0.043 * 420 * 20 = 361.20. With fc 100 the
  // root is capped at 8.3, so the first expression drops to 2016 / 8.3 = 242.89 and the second
  // governs.
  const Case cases[] = {
      {"fy 420 db 20 fc 25, other cases", bar(Language::en, 420, 20, 25, 1),
       {"1.00", "5.00", "403.20", "361.20", "403.20"}, "max(403.20, 361.20, 200) = 403.20", ""},
      {"fc 100: the capped root, the second expression governs", bar(Language::en, 420, 20, 100, 1),
       {"1.00", "8.30", "242.89", "361.20", "361.20"}, "max(242.89, 361.20, 200) = 361.20", ""},
      {"fy 300 db 8 fc 30, confined: the 200 mm minimum", bar(Language::en, 300, 8, 30, 0),
       {"0.75", "5.48", "78.87", "77.40", "200.00"}, "max(78.87, 77.40, 200) = 200.00",
       "Ldc must be at least 200 mm."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome<ResultSteps> out = calculate(c.in, Language::en);
    ASSERT_TRUE(out.ok()) << out.message().toStdString();
    ASSERT_EQ(out->rows.size(), size_t(row_count));
    QStringList values;
    for (const ResultRow& r : out->rows) values << r.value;
    EXPECT_EQ(values, c.values);
    EXPECT_EQ(out->rows[Ldc].calculation, QString(c.ldc_calculation));
    for (int i = 0; i < row_count; ++i)
      EXPECT_EQ(out->rows[i].extra, (QStringList{"9-21-3-8-1", i == Ldc ? c.ldc_message : ""})) << i;
  }
}

TEST(CompressionDevelopmentLength, RowTextsOfTheFirstExample) {
  const Outcome<ResultSteps> out = calculate(bar(Language::fa, 420, 20, 25, 1), Language::fa);
  ASSERT_TRUE(out.ok());
  const auto& rows = out->rows;
  EXPECT_EQ(rows[psi_r].calculation, QString::fromUtf8("سایر حالات: ۱.۰"));
  EXPECT_EQ(rows[Ldc1].formula, "(ψr * 0.24) * fy * db / sqrt_fc");
  EXPECT_EQ(rows[Ldc1].calculation, "(1.00 * 0.24) * 420.00 * 20.00 / 5.00 = 403.20");
  EXPECT_EQ(rows[Ldc2].calculation, "0.043 * 1.00 * 420.00 * 20.00 = 361.20");
  EXPECT_EQ(rows[Ldc].unit, "mm");
  // Both expressions stay under 80 mm here, so the floor applies and its message appears in
  // Persian.
  const Outcome<ResultSteps> minimum = calculate(bar(Language::fa, 300, 8, 30, 0), Language::fa);
  EXPECT_EQ(minimum->rows[Ldc].extra.at(1), QString::fromUtf8("Ldc باید حداقل ۲۰۰ mm باشد."));
}

TEST(CompressionDevelopmentLength, OverflowIsAFailure) {
  // fy * db leaves the range of a double.
  const Outcome<ResultSteps> out = calculate(bar(Language::en, 1e300, 1e300, 25, 1), Language::en);
  ASSERT_FALSE(out.ok());
  EXPECT_EQ(out.message(), "Calculation Error: math range error");
}
