#include "Beam/02-Mn-Simple/Beam-As_req/required_tension_steel.h"

namespace corvalen::BeamAsReq {

namespace {

QString u(const char* text) { return QString::fromUtf8(text); }

QStringList param_names() {
  return {"wu", "Mu", "β", "As_req", "ρ", "ρ_max", "C", "a", "Mn", "εy", "εty", "εs", "Phi_new", "n_decimal",
          "n_rounded"};
}

TextsTable build() {
  TextsTable::Map fa{
      {"window_title", u("محاسبه آرماتور مورد نیاز تیر")},
      {"b_label", u("عرض مقطع (b) (mm):")},
      {"d_label", u("عمق مقطع (d) (mm):")},
      {"fc_label", u("تنش فشاری بتن (fc) (MPa):")},
      {"fy_label", u("تنش تسلیم فولاد (fy) (MPa):")},
      {"Es_label", u("مدول الاستیسیته فولاد (Es) (MPa):")},
      {"Phi_label", u("ضریب کاهش مقاومت (Φ):")},
      {"db_label", u("قطر میلگرد (db) (mm):")},
      {"L_label", u("طول دهانه (L) (m):")},
      {"wu_label", u("بار گسترده یکنواخت (wu) (kN/m):")},
      {"wD_label", u("بار مرده (wD) (kN/m):")},
      {"wL_label", u("بار زنده (wL) (kN/m):")},
      {"load_method_label", u("روش محاسبه wu:")},
      {"load_method_combo", QStringList{u("Wu مستقیم"), u("از wD و wL")}},
      {"member_type_label", u("نوع اعضا:")},
      {"member_type_combo", QStringList{u("دورپیچ"), u("سایر")}},
      {"table_headers", QStringList{u("پارامتر"), u("فرمول"), u("محاسبه"), u("مقدار"), u("واحد")}},
      {"param_names", param_names()},
      {"warning_rho_exceed", u("هشدار: ρ >= ρ_max! تجدید نظر کنید.")},
      {"warning_phi_mismatch", u("هشدار: Φ جدید با Φ ورودی متفاوت است! تجدید نظر کنید.")},
  };
  TextsTable::Map en{
      {"window_title", "Required Reinforcement Calculation for Beam"},
      {"b_label", "Section Width (b) (mm):"},
      {"d_label", "Effective Depth (d) (mm):"},
      {"fc_label", "Concrete Compressive Strength (fc) (MPa):"},
      {"fy_label", "Steel Yield Strength (fy) (MPa):"},
      {"Es_label", "Steel Modulus of Elasticity (Es) (MPa):"},
      {"Phi_label", u("Strength Reduction Factor (Φ):")},
      {"db_label", "Rebar Diameter (db) (mm):"},
      {"L_label", "Span Length (L) (m):"},
      {"wu_label", "Uniform Load (wu) (kN/m):"},
      {"wD_label", "Dead Load (wD) (kN/m):"},
      {"wL_label", "Live Load (wL) (kN/m):"},
      {"load_method_label", "Method for wu:"},
      {"load_method_combo", QStringList{"Direct wu", "From wD and wL"}},
      {"member_type_label", "Member Type:"},
      {"member_type_combo", QStringList{"Spiral", "Other"}},
      {"table_headers", QStringList{"Parameter", "Formula", "Calculation", "Value", "Unit"}},
      {"param_names", param_names()},
      {"warning_rho_exceed", u("Warning: ρ >= ρ_max! Revise the section.")},
      {"warning_phi_mismatch", u("Warning: New Φ differs from input Φ! Revise.")},
  };
  return TextsTable(std::move(fa), std::move(en));
}

}  // namespace

const TextsTable& texts() {
  static const TextsTable table = build();
  return table;
}

}  // namespace corvalen::BeamAsReq
