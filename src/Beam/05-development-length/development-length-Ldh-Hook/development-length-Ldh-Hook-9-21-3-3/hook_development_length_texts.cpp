#include "Beam/05-development-length/development-length-Ldh-Hook/development-length-Ldh-Hook-9-21-3-3/hook_development_length.h"
#include "Beam/anchorage_texts.h"

namespace corvalen::DevelopmentLengthLdhHook_9_21_3_3 {

namespace {

TextsTable::Map persian() {
  return {
      {"window_title", QString::fromUtf8("محاسبه طول مهار قلاب")},
      {"psi_e_label", QString::fromUtf8("ψe:")},
      {"psi_r_label", QString::fromUtf8("ψr:")},
      {"psi_o_label", QString::fromUtf8("ψo:")},
      {"psi_c_label", QString::fromUtf8("ψc:")},
      {"bar_type_label", QString::fromUtf8("نوع میلگرد:")},
      {"hook_type_label", QString::fromUtf8("نوع قلاب:")},
      {"psi_e_combo", QStringList{QString::fromUtf8("میلگردهای با اندود اپوکسی یا دوگانه: ۱.۲"),
                                  QString::fromUtf8("میلگردهای بدون اندود یا با اندود روی: ۱.۰")}},
      {"psi_r_combo", QStringList{QString::fromUtf8("میلگردهای ≤۳۴ mm با Ath≥۰.۴*Ahs یا ...: ۱.۰"),
                                  QString::fromUtf8("سایر موارد: ۱.۶")}},
      {"psi_o_combo",
       QStringList{QString::fromUtf8("میلگردهای ≤۳۲ mm مهار شده در هسته ستون با پوشش >۶۵ mm یا >۶db: ۱.۰"),
                   QString::fromUtf8("سایر موارد: ۱.۲۵")}},
      {"psi_c_combo",
       QStringList{QString::fromUtf8("بتن با fc<۴۲ MPa: fc/۱۰۵ + ۰.۶"), QString::fromUtf8("بتن با fc≥۴۲ MPa: ۱.۰")}},
      {"bar_type_combo", QStringList{QString::fromUtf8("طولی"), QString::fromUtf8("عرضی")}},
      {"hook_type_combo",
       QStringList{QString::fromUtf8("۹۰ درجه"), QString::fromUtf8("۱۳۵ درجه"), QString::fromUtf8("۱۸۰ درجه")}},
      {"param_names", QStringList{"ψe", "ψr", "ψo", "ψc", "sqrt_fc", "Ldh", QString::fromUtf8("حداقل قطر داخلی خم"),
                                  "Lext"}},
  };
}

TextsTable::Map english() {
  return {
      {"window_title", QStringLiteral("Hook Development Length Calculation")},
      {"psi_e_label", QString::fromUtf8("ψe:")},
      {"psi_r_label", QString::fromUtf8("ψr:")},
      {"psi_o_label", QString::fromUtf8("ψo:")},
      {"psi_c_label", QString::fromUtf8("ψc:")},
      {"bar_type_label", QStringLiteral("Bar Type:")},
      {"hook_type_label", QStringLiteral("Hook Type:")},
      {"psi_e_combo", QStringList{"Epoxy or dual-coated bars: 1.2", "Uncoated or zinc-coated bars: 1.0"}},
      {"psi_r_combo", QStringList{"Bars ≤34 mm with Ath≥0.4*Ahs or ...: 1.0", "Other cases: 1.6"}},
      {"psi_o_combo",
       QStringList{"Bars ≤32 mm hooked in column core with cover >65 mm or >6db: 1.0", "Other cases: 1.25"}},
      {"psi_c_combo", QStringList{"Concrete with fc<42 MPa: fc/105 + 0.6", "Concrete with fc≥42 MPa: 1.0"}},
      {"bar_type_combo", QStringList{"Longitudinal", "Transverse"}},
      {"hook_type_combo", QStringList{"90 Degree", "135 Degree", "180 Degree"}},
      {"param_names",
       QStringList{"ψe", "ψr", "ψo", "ψc", "sqrt_fc", "Ldh", "Minimum Inside Bend Diameter", "Lext"}},
  };
}

}  // namespace

const TextsTable& texts() {
  static const TextsTable table = anchorage::anchorage_texts(persian(), english());
  return table;
}

}  // namespace corvalen::DevelopmentLengthLdhHook_9_21_3_3
