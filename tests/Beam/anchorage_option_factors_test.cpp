/*
 * Checks that the choices in the calculators' option lists carry the right factors in both
 * languages. The factor is not stored apart from the text: option_factor() parses it out of the
 * item shown, so editing a translation can change a result. The expected factors are listed here
 * by calculator and key, and the Persian and English items are compared with them position by
 * position.
 */
#include <gtest/gtest.h>

#include "Beam/05-development-length/development-length-Ld/development-length-9-21-3-2/tension_development_length.h"
#include "Beam/05-development-length/development-length-Ldc/development-length-Ldc-9-21-3-8-1/compression_development_length.h"
#include "Beam/05-development-length/development-length-Ldh-Hook/development-length-Ldh-Hook-9-21-3-3/hook_development_length.h"
#include "Beam/06-Bar-Splices-Overlap/Overlap-BarSplices9-21-4-2And9-21-4-5/overlap_length.h"
#include "base/option_factor.h"
#include "support/qt_printers.h"

using namespace corvalen;

namespace {

// Ties one option list to its expected factors. The table is held by pointer and not copied, so it
// must outlive this entry.
struct FactorList {
  const char* calculator;
  const TextsTable* texts;
  const char* key;
  std::vector<double> factors;  // per item, in order
};

// The order of the factors is that of the items on screen; reordering a list in the texts means
// reordering it here.
std::vector<FactorList> factor_lists() {
  return {
      {"tension", &DevelopmentLength_9_21_3_2::texts(), "psi_t_combo", {1.3, 1.0}},
      {"tension", &DevelopmentLength_9_21_3_2::texts(), "psi_e_combo", {1.5, 1.2, 1.0}},
      {"tension", &DevelopmentLength_9_21_3_2::texts(), "psi_s_combo", {1.0, 0.8}},
      {"tension", &DevelopmentLength_9_21_3_2::texts(), "psi_g_combo", {1.0, 1.15}},
      {"compression", &DevelopmentLengthLdc_9_21_3_8_1::texts(), "psi_r_combo", {0.75, 1.0}},
      {"hook", &DevelopmentLengthLdhHook_9_21_3_3::texts(), "psi_e_combo", {1.2, 1.0}},
      {"hook", &DevelopmentLengthLdhHook_9_21_3_3::texts(), "psi_r_combo", {1.0, 1.6}},
      {"hook", &DevelopmentLengthLdhHook_9_21_3_3::texts(), "psi_o_combo", {1.0, 1.25}},
  };
}

}  // namespace

// Persian items write their factor in Persian digits ("۱.۱۵"); both languages give one factor.
TEST(AnchorageOptionFactors, PersianItemsGiveTheFactorsOfTheirEnglishTwins) {
  for (const FactorList& list : factor_lists()) {
    const QStringList fa = list.texts->list(Language::fa, list.key);
    const QStringList en = list.texts->list(Language::en, list.key);
    // Both sizes are asserted first because the loop indexes the two lists and the factors with
    // one counter.
    ASSERT_EQ(fa.size(), int(list.factors.size())) << list.calculator << " " << list.key;
    ASSERT_EQ(en.size(), fa.size());
    for (int i = 0; i < fa.size(); ++i) {
      // Adds the English item to any failure in this round, which tells the items of one list
      // apart.
      SCOPED_TRACE(en[i].toStdString());
      const InputNumber persian = option_factor(fa[i]);
      const InputNumber english = option_factor(en[i]);
      ASSERT_TRUE(persian.is_number()) << fa[i].toStdString();
      ASSERT_TRUE(english.is_number());
      // Exact comparison is right here, as both sides are the same decimal read into a double with
      // no arithmetic in between.
      EXPECT_EQ(persian.value, english.value);
      EXPECT_EQ(english.value, list.factors[i]);
    }
  }
  // ψc of the hook goes by the item: only the second carries a factor, 1.0 in both languages.
  const TextsTable& hook = DevelopmentLengthLdhHook_9_21_3_3::texts();
  for (Language language : {Language::fa, Language::en}) {
    EXPECT_FALSE(option_factor(hook.list(language, "psi_c_combo").at(0)).is_number());
    EXPECT_EQ(option_factor(hook.list(language, "psi_c_combo").at(1)).value, 1.0);
  }
}

// Covers the parsing rules: earlier colons belong to the label, blanks around the number are
// ignored, and a text without a colon is missing, which is a different kind from invalid.
TEST(AnchorageOptionFactors, TheFactorIsTheTextAfterTheLastColon) {
  EXPECT_EQ(option_factor(QString::fromUtf8("a: b: ۱.۱۵ ")).value, 1.15);
  EXPECT_EQ(option_factor("no colon").kind, InputNumber::Kind::missing);
  // A comma is not taken as a decimal point, so 1,5 is refused and not read as 1.5 or 15.
  EXPECT_EQ(option_factor("x: 1,5").kind, InputNumber::Kind::invalid);
  EXPECT_EQ(read_option_factor("x: 1,5").message(), "could not convert string to float: '1,5'");
}

TEST(AnchorageOptionFactors, BothLanguagesCarryTheSameKeys) {
  for (const TextsTable* texts :
       {&DevelopmentLength_9_21_3_2::texts(), &DevelopmentLengthLdc_9_21_3_8_1::texts(),
        &DevelopmentLengthLdhHook_9_21_3_3::texts(), &OverlapBarSplices::texts()}) {
    // An empty list means that no key exists in one language only. The header counts are checked
    // separately, since a matching key says nothing about the length of its list.
    EXPECT_EQ(texts->unmatched_keys(), QStringList());
    EXPECT_EQ(texts->list(Language::fa, "table_headers").size(), 7);
    EXPECT_EQ(texts->list(Language::en, "table_headers").size(), 7);
  }
}
