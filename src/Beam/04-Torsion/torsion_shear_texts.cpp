#include "Beam/04-Torsion/torsion_shear_texts.h"

namespace corvalen::torsion_shear {

namespace {
QString u(const char* text) { return QString::fromUtf8(text); }
}  // namespace

TextsTable::Map common_texts(Language language) {
  if (language == Language::fa) {
    return {
        {"window_title", u("محاسبه بار تیر و دال")},
        {"tab_inputs", u("ورودیها")},
        {"Ln_label", u("Ln (طول تیر m):")},
        {"gamma_c_label", u("γc (وزن مخصوص بتن kN/m³):")},
        {"qu_L_label", u("qu_L (بار زنده دال kN/m²):")},
        {"Wd_Wall_label", u("Wd_Wall (بار دیوار kN/m):")},
        {"b_label", u("b (عرض تیر mm):")},
        {"h_label", u("h (ارتفاع تیر mm):")},
        {"d_label", u("d (عمق مؤثر mm):")},
        {"Cover_label", u("Cover (پوشش بتن mm):")},
        {"ds_label", u("ds (قطر خاموت mm):")},
        {"fc_label", u("fc (مقاومت فشاری بتن MPa):")},
        {"fyt_label", u("fyt (مقاومت تسلیم خاموت MPa):")},
        {"fy_label", u("fy (مقاومت تسلیم آرماتور طولی MPa):")},
        {"db_label", u("db (قطر آرماتور طولی mm):")},
        {"shear_type_label", u("نوع برش:")},
        {"span_type_label", u("نوع دهانه:")},
        {"simple_shear_type_label", u("نوع برش وسط:")},
        {"shear_type_combo", QStringList{u("تیر دو سر مفصل ساده"), u("قاب")}},
        {"span_type_combo", QStringList{u("دهانه اول"), u("سایر دهانهها")}},
        {"simple_shear_type_combo", QStringList{u("برش وسط تیر صفر"), u("برش وسط تیر غیر صفر")}},
        {"calculate_button", u("محاسبه")},
        {"export_button", u("خروجی اکسل")},
        {"plot_button", u("ترسیم دیاگرام برش")},
        {"plot_torsion_button", u("ترسیم دیاگرام پیچش")},
        {"reinforcement_button", u("نمایش نواحی طراحی آرماتور برشی مقطع تیر")},
        {"results_label", u("نتایج:")},
        {"table_headers", QStringList{u("پارامتر"), u("فرمول"), u("محاسبه"), u("مقدار"), u("واحد"), u("ارجاع"),
                                      u("پیام")}},
        {"error_calculation", u("خطا در محاسبات: {}")},
        {"language_label", u("زبان:")},
        {"language_combo", QStringList{u("فارسی"), u("English")}},
        {"image_not_found", u("تصویر یافت نشد یا خطا در بارگذاری تصویر.")},
        {"no_torsion_design", u("نیازی به طراحی برای پیچش نیست.")},
        {"torsion_design_needed", u("طراحی برای پیچش مورد نیاز است.")},
        {"change_dimensions", u("باید ابعاد مقطع تغییر کنند.")},
        {"control_ok", u("بزرگتر از حداقل شده و اوکی هستش")},
        {"control_adjust", u("خاموت و فاصله ها تغییر کنند")},
        {"error_zero_spacing",
         u("فاصله خاموت (S) صفر شده است. لطفاً قطر خاموت (ds) را افزایش دهید یا ابعاد تیر (b یا h) را بزرگتر کنید "
           "تا ظرفیت برشی افزایش یابد و این مشکل حل شود.")},
        {"error_no_stirrup_core",
         u("پوشش بتن برای خاموت بسته جایی باقی نمی‌گذارد: X0 و Y0 باید بزرگتر از صفر باشند. پوشش (Cover) را کم "
           "کنید یا ابعاد تیر (b یا h) را بزرگتر کنید.")},
        {"error_torsion_at_d",
         u("پیچش طراحی در فاصله d از تکیه‌گاه (Tu_d) بزرگتر از صفر نیست: عمق مؤثر (d) باید کمتر از نصف طول تیر "
           "(Ln) و ارتفاع تیر (h) بزرگتر از ضخامت دال (hf) باشد.")},
    };
  }
  return {
      {"window_title", "Beam and Slab Load Calculation"},
      {"tab_inputs", "Inputs"},
      {"Ln_label", "Ln (Beam Length m):"},
      {"gamma_c_label", u("γc (Concrete Density kN/m³):")},
      {"qu_L_label", u("qu_L (Slab Live Load kN/m²):")},
      {"Wd_Wall_label", "Wd_Wall (Wall Load kN/m):"},
      {"b_label", "b (Beam Width mm):"},
      {"h_label", "h (Beam Height mm):"},
      {"d_label", "d (Effective Depth mm):"},
      {"Cover_label", "Cover (Concrete Cover mm):"},
      {"ds_label", "ds (Stirrup Diameter mm):"},
      {"fc_label", "fc (Concrete Compressive Strength MPa):"},
      {"fyt_label", "fyt (Stirrup Yield Strength MPa):"},
      {"fy_label", "fy (Longitudinal Rebar Yield Strength MPa):"},
      {"db_label", "db (Longitudinal Rebar Diameter mm):"},
      {"shear_type_label", "Shear Type:"},
      {"span_type_label", "Span Type:"},
      {"simple_shear_type_label", "Middle Shear Type:"},
      {"shear_type_combo", QStringList{"Simply Supported Beam", "Frame"}},
      {"span_type_combo", QStringList{"First Span", "Other Spans"}},
      {"simple_shear_type_combo", QStringList{"Zero Middle Shear", "Non-Zero Middle Shear"}},
      {"calculate_button", "Calculate"},
      {"export_button", "Export to Excel"},
      {"plot_button", "Plot Shear Diagram"},
      {"plot_torsion_button", "Plot Torsion Diagram"},
      {"reinforcement_button", "Display Shear Reinforcement Areas"},
      {"results_label", "Results:"},
      {"table_headers", QStringList{"Parameter", "Formula", "Calculation", "Value", "Unit", "Reference", "Message"}},
      {"error_calculation", "Calculation Error: {}"},
      {"language_label", "Language:"},
      {"language_combo", QStringList{u("فارسی"), "English"}},
      {"image_not_found", "Image not found or error loading image."},
      {"no_torsion_design", "No torsion design required."},
      {"torsion_design_needed", "Torsion design is required."},
      {"change_dimensions", "Section dimensions must be changed."},
      {"control_ok", "Greater than minimum and OK"},
      {"control_adjust", "Stirrups and spacing need adjustment"},
      {"error_zero_spacing",
       "Stirrup spacing (S) has become zero. Please increase the stirrup diameter (ds) or enlarge the beam "
       "dimensions (b or h) to increase shear capacity and resolve this issue."},
      {"error_no_stirrup_core",
       "The cover leaves no room for the closed stirrup: X0 and Y0 must be greater than 0. Reduce the cover "
       "(Cover) or enlarge the beam (b or h)."},
      {"error_torsion_at_d",
       "The design torsion at d from the support (Tu_d) is not greater than 0: the effective depth (d) must be "
       "less than half the beam length (Ln) and the beam height (h) greater than the slab thickness (hf)."},
  };
}

TextsTable make_texts(TextsTable::Map fa_own, TextsTable::Map en_own) {
  TextsTable::Map fa = common_texts(Language::fa);
  TextsTable::Map en = common_texts(Language::en);
  for (auto& [key, value] : fa_own) fa[key] = value;
  for (auto& [key, value] : en_own) en[key] = value;
  return TextsTable(std::move(fa), std::move(en));
}

QStringList core_param_names(Language language) {
  const bool fa = language == Language::fa;
  auto pick = [fa](const char* persian, const char* english) { return u(fa ? persian : english); };
  return QStringList{"X0", "Y0", "Aoh", "A0", "Ph", "Vc", u("ζ_Shear"), u("ζ_Torsion"),
                     pick("سمت چپ", "Left Side"), pick("سمت راست", "Right Side"),
                     pick("چک شرط", "Condition Check"), "At", "Av", "At/S", "Av/S", "S",
                     pick("(2* At/S + Av/S)_min", "Min (2*At/S + Av/S)"), pick("Av/S + 2* At/S", "Av/S + 2*At/S"),
                     pick("چک کنترل خاموت", "Stirrup Control Check"), "S_max_Torsion", "Vs", "S_max_shear",
                     "S_max", "S2", pick("S (اصلاح شده)", "S (updated)")};
}

QStringList tail_param_names(Language language) {
  return QStringList{"X", "X1", "Al", "Al_min", "n",
                     language == Language::fa ? u("n (رند شده)") : QStringLiteral("n (rounded)")};
}

}  // namespace corvalen::torsion_shear
