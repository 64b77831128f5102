/*
 * Fills the Persian and English texts of the calculator with compression bars, including the yield
 * messages and the failure shown when no block depth fits. calculate and calculate_mn look them up
 * by key, and the window gets the same table through texts().
 */
#include "Beam/02-Mn-Simple/Moment-topBotBars/mn_with_compression_steel.h"
#include "base/text_pairs.h"

namespace corvalen::MomentTopBotBars {

namespace {

void add_texts(const TextPairs& both) {
  both("window_title", "محاسبه Mn با آرماتور فشاری", "Mn Calculation with Compression Reinforcement");
  both("b_label", "عرض مقطع (b) (mm):", "Section Width (b) (mm):");
  both("d_label", "عمق مقطع (d) (mm):", "Effective Depth (d) (mm):");
  both("d_prime_label", "عمق آرماتور فشاری (d') (mm):", "Compression Reinforcement Depth (d') (mm):");
  both("d_bar_label", "قطر میلگرد کششی (d_bar) (mm):", "Tension Rebar Diameter (d_bar) (mm):");
  both("n_bar_label", "تعداد میلگرد کششی (n_bar):", "Number of Tension Rebars (n_bar):");
  both("d_bar_prime_label", "قطر میلگرد فشاری (d_bar') (mm):", "Compression Rebar Diameter (d_bar') (mm):");
  both("n_bar_prime_label", "تعداد میلگرد فشاری (n_bar'):", "Number of Compression Rebars (n_bar'):");
  both("fc_label", "تنش فشاری بتن (fc) (MPa):", "Concrete Compressive Strength (fc) (MPa):");
  both("fy_label", "تنش تسلیم فولاد (fy) (MPa):", "Steel Yield Strength (fy) (MPa):");
  both("Es_label", "مدول الاستیسیته فولاد (Es) (MPa):", "Steel Modulus of Elasticity (Es) (MPa):");
  // Five headers, one for each column width in the window's layout; this table has no clause
  // column.
  both.list("table_headers", {"پارامتر", "فرمول", "محاسبه", "مقدار", "واحد"},
            {"Parameter", "Formula", "Calculation", "Value", "Unit"});
  // Twelve symbols shared by both languages, in the order of Row from Ec to fs. The two names
  // appended below take indexes 12 and 13, yield_status and Mn.
  const QStringList before{"Ec", "β", "As", "As'", "ρ", "ρ'", "εy", "a1", "a2", "a", "C", "fs"};
  both.list("param_names", before + QStringList{"وضعیت تسلیم", "Mn"}, before + QStringList{"Yield Status", "Mn"});
  // Chosen by Results::yielded; the text fills both the calculation and the value of the yield
  // row.
  both("compression_yielded", "آرماتور فشاری تسلیم شده است", "Compression reinforcement has yielded");
  both("compression_not_yielded", "تسلیم رخ نداده است", "Yielding has not occurred");
  both("error_no_valid_a", "هیچ مقدار معتبر برای a یافت نشد!", "No valid value for a found!");
}

}  // namespace

const TextsTable& texts() { return texts_once<&add_texts>(); }

}  // namespace corvalen::MomentTopBotBars
