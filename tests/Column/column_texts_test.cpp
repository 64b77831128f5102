/*
 * Checks the bilingual text tables of four column windows and of the interaction dialogs. One test
 * looks at structure, that is, matching keys and a label for each listed input; the other compares
 * a sample of texts and option lists with their exact wording. The expected input keys are written
 * out here, so an input added to a window is covered only once its key joins the list.
 */
#include <gtest/gtest.h>

#include "Column/01-Compression-Pure/Ag-CompressionOnly/column_section_area.h"
#include "Column/01-Compression-Pure/Compression/axial_load_capacity.h"
#include "Column/02-P-M/01-OneDirection/P-M/pm_interaction.h"
#include "Column/02-P-M/03-Slender/Slender/slender_column.h"
#include "Column/02-P-M/interaction/dialog_texts.h"
#include "support/qt_printers.h"
#include "support/texts_cases.h"

using namespace corvalen;

namespace {

// One table under test; it is held by reference, so nothing is copied.
struct Table {
  const char* name;
  const TextsTable& texts;
  std::vector<const char*> labels;  // every input's <key>_label
};

}  // namespace

// Each window's texts table carries the same keys in both languages and a label for every input.
TEST(ColumnTexts, BothLanguagesAndEveryInputLabel) {
  const std::vector<const char*> pm_inputs{"fc", "fy", "b", "h", "cover", "e", "pu", "mu", "column_type"};
  // Starting from a copy makes a key added to the P-M list required of the slender window too.
  std::vector<const char*> slender_inputs = pm_inputs;
  for (const char* key : {"slender_check", "m1", "m2", "k", "lu", "beta_dns", "curvature"})
    slender_inputs.push_back(key);
  // The dialogs have an empty label list, so only their key matching is checked.
  const Table tables[] = {
      {"Ag CompressionOnly", AgCompressionOnly::texts(), {"fc", "fy", "Pu", "rho_g", "column_type"}},
      {"Compression", Compression::texts(), {"fc", "fy", "b", "h", "n", "db", "column_type"}},
      {"P M", PM::texts(), pm_inputs},
      {"Slender", Slender::texts(), slender_inputs},
      {"interaction dialogs", interaction::dialog_texts(), {}},
  };
  for (const Table& t : tables) {
    SCOPED_TRACE(t.name);
    // Comparing with an empty list, rather than testing for emptiness, lets a failure print the
    // keys that lack a partner.
    EXPECT_EQ(t.texts.unmatched_keys(), QStringList());
    for (const char* key : t.labels)
      for (Language language : {Language::fa, Language::en})
        EXPECT_TRUE(t.texts.contains(language, QString::fromLatin1(key) + "_label")) << key;
  }
}

// Each entry gives the key, then the Persian text, then the English one.
TEST(ColumnTexts, TextsAsTheWindowsShowThem) {
  using corvalen::testing::expect_texts;
  expect_texts(AgCompressionOnly::texts(), {{"rho_g_label", "ρg (درصد آرماتور):", "ρg (Reinforcement Ratio):"},
                                            {"window_title", "محاسبه سطح مقطع ستون", "Column Section Area Calculation"}});
  expect_texts(Compression::texts(), {{"tab_inputs", "ورودی\u200cها", "Inputs"},
                                      {"window_title", "محاسبه نیروی فشاری خالص ستون", "Axial Load Capacity Calculation"}});
  expect_texts(PM::texts(), {{"layers_label", "لایه\u200cهای آرماتور:", "Reinforcement Layers:"},
                             {"section_button", "نمایش مقطع", "Show Section"}});
  expect_texts(Slender::texts(), {{"beta_dns_label", "β_dns (پیش\u200cفرض 0.6):", "β_dns (default 0.6):"},
                                  {"slender_details_button", "نمایش جزئیات لاغری", "Show Slender Details"}});
  expect_texts(interaction::dialog_texts(), {{"toggle_lines_button", "نمایش/پنهان کردن خطوط", "Toggle Lines"}});
  // The whole list is compared, so order counts as well as wording: tied comes before spiral.
  EXPECT_EQ(Compression::texts().list(Language::fa, "column_type_combo"),
            (QStringList{QString::fromUtf8("خاموت تنگ (Tied)"), QString::fromUtf8("دورپیچ (Spiral)")}));
  // Only the closing header is fixed here; the other columns can change without failing this line.
  EXPECT_EQ(PM::texts().list(Language::en, "table_headers").last(), "Status & ρg");
  EXPECT_EQ(Slender::texts().list(Language::en, "curvature_combo"),
            (QStringList{"Single Curvature", "Double Curvature"}));
}
