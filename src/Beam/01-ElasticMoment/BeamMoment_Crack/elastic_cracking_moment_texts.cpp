#include "Beam/01-ElasticMoment/BeamMoment_Crack/elastic_cracking_moment.h"

namespace corvalen::BeamMomentCrack {

namespace {

QString u(const char* text) { return QString::fromUtf8(text); }

const QStringList kParamNames{"Ec", "n", "At", "Yt", "It", "ft,max", "fc,max",
                              "f_cr", "fr", "fs", "phi", "M_cr", "Phi_cr"};

TextsTable build() {
  TextsTable::Map fa{
      {"window_title", u("محاسبه ممان الاستیک تیر")},
      {"tab_inputs", u("ورودیها")},
      {"b_label", u("عرض مقطع (b) (mm):")},
      {"h_label", u("ارتفاع مقطع (h) (mm):")},
      {"d_label", u("عمق مقطع (d) (mm):")},
      {"As_label", u("مساحت آرماتور (As) (mm²):")},
      {"fc_label", u("تنش فشاری بتن (fc) (MPa):")},
      {"Es_label", u("مدول الاستیسیته فولاد (Es) (MPa):")},
      {"Mu_label", u("لنگر اعمالی (Mu) (kN.m):")},
      {"calculate_button", u("محاسبه")},
      {"results_label", u("نتایج:")},
      {"table_headers", QStringList{u("پارامتر"), u("فرمول"), u("محاسبه"), u("مقدار"), u("واحد")}},
      {"param_names", kParamNames},
      {"error_calculation", u("خطا در محاسبات: {}")},
      {"language_label", u("زبان:")},
      {"language_combo", QStringList{u("فارسی"), "English"}},
      {"image_not_found", u("تصویر یافت نشد یا خطا در بارگذاری تصویر.")},
  };
  TextsTable::Map en{
      {"window_title", "Elastic Moment Calculation for Beam"},
      {"tab_inputs", "Inputs"},
      {"b_label", "Section Width (b) (mm):"},
      {"h_label", "Section Height (h) (mm):"},
      {"d_label", "Effective Depth (d) (mm):"},
      {"As_label", u("Reinforcement Area (As) (mm²):")},
      {"fc_label", "Concrete Compressive Strength (fc) (MPa):"},
      {"Es_label", "Steel Modulus of Elasticity (Es) (MPa):"},
      {"Mu_label", "Applied Moment (Mu) (kN.m):"},
      {"calculate_button", "Calculate"},
      {"results_label", "Results:"},
      {"table_headers", QStringList{"Parameter", "Formula", "Calculation", "Value", "Unit"}},
      {"param_names", kParamNames},
      {"error_calculation", "Calculation Error: {}"},
      {"language_label", "Language:"},
      {"language_combo", QStringList{u("فارسی"), "English"}},
      {"image_not_found", "Image not found or error loading image."},
  };
  return TextsTable(std::move(fa), std::move(en));
}

}  // namespace

const TextsTable& texts() {
  static const TextsTable table = build();
  return table;
}

}  // namespace corvalen::BeamMomentCrack
