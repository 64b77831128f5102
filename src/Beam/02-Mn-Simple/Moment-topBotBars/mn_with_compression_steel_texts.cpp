#include "Beam/02-Mn-Simple/Moment-topBotBars/mn_with_compression_steel.h"

namespace corvalen::MomentTopBotBars {

namespace {

QString u(const char* text) { return QString::fromUtf8(text); }

QStringList param_names(const char* yield_status) {
  return {"Ec", "β", "As", "As'", "ρ", "ρ'", "εy", "a1", "a2", "a", "C", "fs", u(yield_status), "Mn"};
}

TextsTable build() {
  TextsTable::Map fa{
      {"window_title", u("محاسبه Mn با آرماتور فشاری")},
      {"b_label", u("عرض مقطع (b) (mm):")},
      {"d_label", u("عمق مقطع (d) (mm):")},
      {"d_prime_label", u("عمق آرماتور فشاری (d') (mm):")},
      {"d_bar_label", u("قطر میلگرد کششی (d_bar) (mm):")},
      {"n_bar_label", u("تعداد میلگرد کششی (n_bar):")},
      {"d_bar_prime_label", u("قطر میلگرد فشاری (d_bar') (mm):")},
      {"n_bar_prime_label", u("تعداد میلگرد فشاری (n_bar'):")},
      {"fc_label", u("تنش فشاری بتن (fc) (MPa):")},
      {"fy_label", u("تنش تسلیم فولاد (fy) (MPa):")},
      {"Es_label", u("مدول الاستیسیته فولاد (Es) (MPa):")},
      {"table_headers", QStringList{u("پارامتر"), u("فرمول"), u("محاسبه"), u("مقدار"), u("واحد")}},
      {"param_names", param_names("وضعیت تسلیم")},
      {"compression_yielded", u("آرماتور فشاری تسلیم شده است")},
      {"compression_not_yielded", u("تسلیم رخ نداده است")},
      {"error_no_valid_a", u("هیچ مقدار معتبر برای a یافت نشد!")},
  };
  TextsTable::Map en{
      {"window_title", "Mn Calculation with Compression Reinforcement"},
      {"b_label", "Section Width (b) (mm):"},
      {"d_label", "Effective Depth (d) (mm):"},
      {"d_prime_label", "Compression Reinforcement Depth (d') (mm):"},
      {"d_bar_label", "Tension Rebar Diameter (d_bar) (mm):"},
      {"n_bar_label", "Number of Tension Rebars (n_bar):"},
      {"d_bar_prime_label", "Compression Rebar Diameter (d_bar') (mm):"},
      {"n_bar_prime_label", "Number of Compression Rebars (n_bar'):"},
      {"fc_label", "Concrete Compressive Strength (fc) (MPa):"},
      {"fy_label", "Steel Yield Strength (fy) (MPa):"},
      {"Es_label", "Steel Modulus of Elasticity (Es) (MPa):"},
      {"table_headers", QStringList{"Parameter", "Formula", "Calculation", "Value", "Unit"}},
      {"param_names", param_names("Yield Status")},
      {"compression_yielded", "Compression reinforcement has yielded"},
      {"compression_not_yielded", "Yielding has not occurred"},
      {"error_no_valid_a", "No valid value for a found!"},
  };
  return TextsTable(std::move(fa), std::move(en));
}

}  // namespace

const TextsTable& texts() {
  static const TextsTable table = build();
  return table;
}

}  // namespace corvalen::MomentTopBotBars
