#include "Beam/01-ElasticMoment/BeamMoment_Crack/elastic_cracking_moment.h"

namespace corvalen::BeamMomentCrack {

namespace {

QString u(const char* text) { return QString::fromUtf8(text); }

const QStringList kParamNames{"Ec", "n", "At", "Yt", "It", "ft,max", "fc,max",
                              "f_cr", "fr", "fs", "phi", "M_cr", "Phi_cr"};

TextsTable build() {
  TextsTable::Map fa{
      {"window_title", u("محاسبه ممان الاستیک تیر")},
      {"b_label", u("عرض مقطع (b) (mm):")},
      {"h_label", u("ارتفاع مقطع (h) (mm):")},
      {"d_label", u("عمق مقطع (d) (mm):")},
      {"As_label", u("مساحت آرماتور (As) (mm²):")},
      {"fc_label", u("تنش فشاری بتن (fc) (MPa):")},
      {"Es_label", u("مدول الاستیسیته فولاد (Es) (MPa):")},
      {"Mu_label", u("لنگر اعمالی (Mu) (kN.m):")},
      {"table_headers", QStringList{u("پارامتر"), u("فرمول"), u("محاسبه"), u("مقدار"), u("واحد")}},
      {"param_names", kParamNames},
  };
  TextsTable::Map en{
      {"window_title", "Elastic Moment Calculation for Beam"},
      {"b_label", "Section Width (b) (mm):"},
      {"h_label", "Section Height (h) (mm):"},
      {"d_label", "Effective Depth (d) (mm):"},
      {"As_label", u("Reinforcement Area (As) (mm²):")},
      {"fc_label", "Concrete Compressive Strength (fc) (MPa):"},
      {"Es_label", "Steel Modulus of Elasticity (Es) (MPa):"},
      {"Mu_label", "Applied Moment (Mu) (kN.m):"},
      {"table_headers", QStringList{"Parameter", "Formula", "Calculation", "Value", "Unit"}},
      {"param_names", kParamNames},
  };
  return TextsTable(std::move(fa), std::move(en));
}

}  // namespace

const TextsTable& texts() {
  static const TextsTable table = build();
  return table;
}

}  // namespace corvalen::BeamMomentCrack
