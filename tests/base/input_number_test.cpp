#include "base/input_number.h"

#include <gtest/gtest.h>

#include <climits>

#include "support/qt_printers.h"

using namespace corvalen;

// Counts and durations typed as whole numbers: a sign and blanks allowed, digits of any script and
// plane, nothing fractional; too many digits saturate rather than overflow.
TEST(ParseWholeNumber, ReadsOnlyWholeNumbersOfAnyScript) {
  const struct {
    const char* text;
    std::optional<long long> value;
  } cases[] = {
      {"40", 40},         {" -5 ", -5},      {"+7", 7},          {"۴۰", 40},      {"٤٠", 40},
      {"40.0", {}},       {"4e1", {}},       {"", {}},           {"-", {}},       {"4_0", {}},
      {"4 0", {}},        {"abc", {}},       {"99999999999999999999999", LLONG_MAX},
      {"\U0001D7D2\U0001D7CE", 40},  // 𝟒𝟎, digits beyond the Basic Multilingual Plane
  };
  for (const auto& c : cases) EXPECT_EQ(parse_whole_number(QString::fromUtf8(c.text)), c.value) << c.text;
}
