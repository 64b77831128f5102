/*
 * Fills the bilingual text table behind the simple moment calculator: field labels, list items,
 * table headers, row names and warnings. The calculation and the window both reach it through
 * texts(). Lists are matched by position, so their order is tied to the enums of the header.
 */
#include "Beam/02-Mn-Simple/Moment-Simple/moment_simple.h"
#include "base/text_pairs.h"

namespace corvalen::MomentSimple {

namespace {

// Takes a key first, then the Persian text, then the English one; a list takes its two item lists
// in the same order.
void add_texts(const TextPairs& both) {
  both("window_title", "محاسبه Mn مطابق ACI و مقررات ملی", "Mn Calculation per ACI and National Codes");
  both("b_label", "عرض مقطع (b) (mm):", "Section Width (b) (mm):");
  both("d_label", "عمق مقطع (d) (mm):", "Effective Depth (d) (mm):");
  both("d_bar_label", "قطر میلگرد (d_bar) (mm):", "Rebar Diameter (d_bar) (mm):");
  both("n_bar_label", "تعداد میلگرد (n_bar):", "Number of Rebars (n_bar):");
  both("fc_label", "تنش فشاری بتن (fc) (MPa):", "Concrete Compressive Strength (fc) (MPa):");
  both("fy_label", "تنش تسلیم فولاد (fy) (MPa):", "Steel Yield Strength (fy) (MPa):");
  both("Es_label", "مدول الاستیسیته فولاد (Es) (MPa):", "Steel Modulus of Elasticity (Es) (MPa):");
  both("member_type_label", "نوع اعضا:", "Member Type:");
  // Item 0 stands for MemberType::spiral and item 1 for MemberType::other; swapping the items
  // without the enum would select the wrong member type.
  both.list("member_type_combo", {"دورپیچ", "سایر"}, {"Spiral", "Other"});
  both("as_min_check_label", "بررسی حداقل آرماتور (As_min):", "Check Minimum Reinforcement (As_min):");
  both.list("as_min_check_combo", {"اعمال As_min", "بدون بررسی As_min"}, {"Apply As_min", "Ignore As_min"});
  both.list("table_headers", {"پارامتر", "فرمول", "محاسبه", "مقدار", "واحد", "بند"},
            {"Parameter", "Formula", "Calculation", "Value", "Unit", "Clause"});
  // These 16 symbols cover Row values 0 to 15. The last one, "phi", names the curvature row, while
  // the strength factor is the "Φ" at index 18.
  const QStringList symbols{"As",  "As_min", "Ec", "β",  "C", "a",     "Mn",    "εy",
                            "εty", "εs",     "fs", "ρb", "ρ", "ρ_min", "ρ_max", "phi"};
  // Four names follow the symbols, which gives the 20 names that row_count expects.
  both.list("param_names", symbols + QStringList{"وضعیت فولاد", "وضعیت کنترل", "Φ", "Φ*Mn"},
            symbols + QStringList{"Steel Status", "Control Status", "Φ", "Φ*Mn"});
  both("state_under", "کم فولاد", "Under-reinforced");
  both("state_over", "پر فولاد", "Over-reinforced");
  both("warning_as_min", "هشدار: As < As_min! مقدار As_min جایگزین شد.",
       "Warning: As < As_min! As_min has been used instead.");
  both("warning_rho_exceed", "هشدار: ρ > ρb! بتن به کرنش 0.003 نمیرسد و استفاده از این مقطع مجاز نیست.",
       "Warning: ρ > ρb! Concrete does not reach 0.003 strain, and this section is not permitted.");
}

}  // namespace

const TextsTable& texts() { return texts_once<&add_texts>(); }

}  // namespace corvalen::MomentSimple
