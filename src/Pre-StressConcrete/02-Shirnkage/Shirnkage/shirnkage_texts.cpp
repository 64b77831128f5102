/*
 * Holds the shrinkage window's wording in Persian and English, filled pairwise and built once on
 * first use. Texts shared with other member-size windows come from a common helper, and the
 * window's own entries follow. Where both languages carry the same English words, switching the
 * language leaves that text unchanged.
 */
#include "Pre-StressConcrete/02-Shirnkage/Shirnkage/shirnkage.h"
#include "Pre-StressConcrete/member_size_texts.h"
#include "frame/frame_texts.h"

namespace corvalen::Shirnkage {

namespace {

TextsTable build() {
  TextsTable::Map fa, en;
  const TextPairs both{fa, en};
  prestressed::add_member_size_texts(both);
  both("window_title", "محاسبه کرنش جمع\u200cشدگی (Shrinkage) - روش Collins & Mitchell",
       "Shrinkage Strain Calculator - Collins & Mitchell Method");
  both("t_days_label", "مدت زمان خشک شدن (t) (روز):", "Drying Duration (t) (days):");
  both("L_length_label", "طول عضو (L) (mm):", "Member Length (L) (mm):");
  both("export_title", "Save Excel", "Save Excel");
  both(frame_key::error_title, "Error", "Error");  // the message boxes are titled in English alone
  both.list("table_headers", {"پارامتر", "فرمول / توضیحات", "محاسبه", "مقدار", "واحد"},
            {"Parameter", "Formula / Description", "Calculation", "Value", "Unit"});
  // Seven names per language in Row order, from V_row at 0 to epsilon_sh_row at 6; both lists must
  // change together with the enum.
  both.list("param_names",
            {"V (حجم)", "A (سطح محیطی)", "V/S (شعاع هیدرولیکی موثر)", "Ks (ضریب اصلاح اندازه)",
             "Kh (ضریب اصلاح رطوبت)", "ضریب زمان (Time Factor)", "ε sh (کرنش جمع\u200cشدگی)"},
            {"V (Volume)", "A (Surface Area)", "V/S (Effective Hydraulic Radius)", "Ks (Size Correction Factor)",
             "Kh (Humidity Correction Factor)", "Time Factor", "ε sh (Shrinkage Strain)"});
  return TextsTable(std::move(fa), std::move(en));
}

}  // namespace

const TextsTable& texts() {
  // The static local is initialised once, even if several threads make the first call together.
  static const TextsTable table = build();
  return table;
}

}  // namespace corvalen::Shirnkage
