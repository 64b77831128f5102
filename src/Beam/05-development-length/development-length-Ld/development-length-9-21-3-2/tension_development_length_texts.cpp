#include "Beam/anchorage_texts.h"
#include "Beam/05-development-length/development-length-Ld/development-length-9-21-3-2/tension_development_length.h"

namespace corvalen::DevelopmentLength_9_21_3_2 {

namespace {

QStringList param_names() {
  return {"ψt", "ψe", "ψs", "ψg", "sqrt_fc", "Ktr", "Atr", "Cb", "ratio", "Ld"};
}

TextsTable::Map persian() {
  return {
      {"window_title", QString::fromUtf8("محاسبه طول مهار")},
      {"psi_t_label", QString::fromUtf8("ψt:")},
      {"psi_e_label", QString::fromUtf8("ψe:")},
      {"psi_s_label", QString::fromUtf8("ψs:")},
      {"psi_g_label", QString::fromUtf8("ψg:")},
      {"ktr_option_label", QString::fromUtf8("گزینه Ktr:")},
      {"ds_label", QString::fromUtf8("ds (قطر خاموت mm):")},
      {"n_s_label", QString::fromUtf8("n_s (تعداد خاموتهای مشارکتکننده):")},
      {"S_label", QString::fromUtf8("S (فاصله خاموتها mm):")},
      {"n_label", QString::fromUtf8("n (تعداد میلگردهای طولی):")},
      {"db_space_label", QString::fromUtf8("db_space (فاصله مرکز تا مرکز میلگردها mm):")},
      {"db_cover_label", QString::fromUtf8("db_cover (فاصله مرکز میلگرد تا نزدیکترین رویه بتن mm):")},
      {"psi_t_combo", QStringList{QString::fromUtf8("میلگردهای افقی با حداقل ۳۰۰ mm بتن تازه زیر: ۱.۳"),
                                  QString::fromUtf8("سایر میلگردها: ۱.۰")}},
      {"psi_e_combo",
       QStringList{QString::fromUtf8("میلگردهای با اندود اپوکسی یا دوگانه با پوشش بتن <۳db یا فاصله آزاد <۶db: ۱.۵"),
                   QString::fromUtf8("میلگردهای با اندود اپوکسی یا دوگانه در سایر حالات: ۱.۲"),
                   QString::fromUtf8("میلگردهای بدون اندود یا با اندود روی: ۱.۰")}},
      {"psi_s_combo", QStringList{QString::fromUtf8("میلگردها و سیمها با قطر ≥۲۰ mm: ۱.۰"),
                                  QString::fromUtf8("میلگردها و سیمها با قطر <۲۰ mm: ۰.۸")}},
      {"psi_g_combo", QStringList{QString::fromUtf8("فولاد S340, S400, S350, S420: ۱.۰"),
                                  QString::fromUtf8("فولاد S500, S520: ۱.۱۵")}},
      {"ktr_option_combo",
       QStringList{QString::fromUtf8("محافظهکاری (Ktr=۰)"), QString::fromUtf8("محاسبه با فرمول")}},
      {"param_names", param_names()},
      {"min_ld", QString::fromUtf8("Ld باید حداقل ۳۰۰ mm باشد.")},
  };
}

TextsTable::Map english() {
  return {
      {"window_title", QStringLiteral("Development Length Calculation")},
      {"psi_t_label", QString::fromUtf8("ψt:")},
      {"psi_e_label", QString::fromUtf8("ψe:")},
      {"psi_s_label", QString::fromUtf8("ψs:")},
      {"psi_g_label", QString::fromUtf8("ψg:")},
      {"ktr_option_label", QStringLiteral("Ktr Option:")},
      {"ds_label", QStringLiteral("ds (Stirrup Diameter mm):")},
      {"n_s_label", QStringLiteral("n_s (Number of Participating Stirrups):")},
      {"S_label", QStringLiteral("S (Stirrup Spacing mm):")},
      {"n_label", QStringLiteral("n (Number of Longitudinal Bars):")},
      {"db_space_label", QStringLiteral("db_space (Center-to-Center Bar Spacing mm):")},
      {"db_cover_label", QStringLiteral("db_cover (Center Bar to Nearest Concrete Surface mm):")},
      {"psi_t_combo", QStringList{"Horizontal bars with at least 300 mm fresh concrete below: 1.3",
                                  "Other bars: 1.0"}},
      {"psi_e_combo", QStringList{"Epoxy-coated or dual-coated bars with cover <3db or clear spacing <6db: 1.5",
                                  "Epoxy-coated or dual-coated bars in other cases: 1.2",
                                  "Uncoated or zinc-coated bars: 1.0"}},
      {"psi_s_combo",
       QStringList{"Bars and wires with diameter >=20 mm: 1.0", "Bars and wires with diameter <20 mm: 0.8"}},
      {"psi_g_combo", QStringList{"Steel S340, S400, S350, S420: 1.0", "Steel S500, S520: 1.15"}},
      {"ktr_option_combo", QStringList{"Conservative (Ktr=0)", "Calculate with Formula"}},
      {"param_names", param_names()},
      {"min_ld", QStringLiteral("Ld must be at least 300 mm.")},
  };
}

}  // namespace

const TextsTable& texts() {
  static const TextsTable table = anchorage::anchorage_texts(persian(), english());
  return table;
}

}  // namespace corvalen::DevelopmentLength_9_21_3_2
