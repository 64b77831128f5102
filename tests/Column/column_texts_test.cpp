#include <gtest/gtest.h>

#include "Column/01-Compression-Pure/Ag-CompressionOnly/column_section_area.h"
#include "Column/01-Compression-Pure/Compression/axial_load_capacity.h"
#include "Column/02-P-M/01-OneDirection/P-M/pm_interaction.h"
#include "Column/02-P-M/03-Slender/Slender/slender_column.h"
#include "Column/02-P-M/interaction/dialog_texts.h"
#include "support/qt_printers.h"

using namespace corvalen;

namespace {

struct Table {
  const char* name;
  const TextsTable& texts;
  std::vector<const char*> labels;  // every input's <key>_label
};

}  // namespace

// Each window's texts table carries the same keys in both languages and a label for every input.
TEST(ColumnTexts, BothLanguagesAndEveryInputLabel) {
  const std::vector<const char*> pm_inputs{"fc", "fy", "b", "h", "cover", "e", "pu", "mu", "column_type"};
  std::vector<const char*> slender_inputs = pm_inputs;
  for (const char* key : {"slender_check", "m1", "m2", "k", "lu", "beta_dns", "curvature"})
    slender_inputs.push_back(key);
  const Table tables[] = {
      {"Ag CompressionOnly", AgCompressionOnly::texts(), {"fc", "fy", "Pu", "rho_g", "column_type"}},
      {"Compression", Compression::texts(), {"fc", "fy", "b", "h", "n", "db", "column_type"}},
      {"P M", PM::texts(), pm_inputs},
      {"Slender", Slender::texts(), slender_inputs},
      {"interaction dialogs", interaction::dialog_texts(), {}},
  };
  for (const Table& t : tables) {
    SCOPED_TRACE(t.name);
    EXPECT_EQ(t.texts.unmatched_keys(), QStringList());
    for (const char* key : t.labels)
      for (Language language : {Language::fa, Language::en})
        EXPECT_TRUE(t.texts.contains(language, QString::fromLatin1(key) + "_label")) << key;
  }
}

TEST(ColumnTexts, TextsAsTheWindowsShowThem) {
  EXPECT_EQ(AgCompressionOnly::texts().text(Language::fa, "rho_g_label"), QString::fromUtf8("ρg (درصد آرماتور):"));
  EXPECT_EQ(Compression::texts().text(Language::en, "window_title"), "Axial Load Capacity Calculation");
  EXPECT_EQ(Compression::texts().text(Language::fa, "tab_inputs"), QString::fromUtf8("ورودی\u200cها"));
  EXPECT_EQ(Compression::texts().list(Language::fa, "column_type_combo"),
            (QStringList{QString::fromUtf8("خاموت تنگ (Tied)"), QString::fromUtf8("دورپیچ (Spiral)")}));
  EXPECT_EQ(PM::texts().list(Language::en, "table_headers").last(), "Status & ρg");
  EXPECT_EQ(PM::texts().text(Language::fa, "layers_label"), QString::fromUtf8("لایه\u200cهای آرماتور:"));
  EXPECT_EQ(Slender::texts().text(Language::fa, "beta_dns_label"), QString::fromUtf8("β_dns (پیش\u200cفرض 0.6):"));
  EXPECT_EQ(Slender::texts().list(Language::en, "curvature_combo"),
            (QStringList{"Single Curvature", "Double Curvature"}));
  EXPECT_EQ(interaction::dialog_texts().text(Language::fa, "toggle_lines_button"),
            QString::fromUtf8("نمایش/پنهان کردن خطوط"));
}
