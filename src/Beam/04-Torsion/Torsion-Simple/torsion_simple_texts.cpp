#include "Beam/04-Torsion/Torsion-Simple/torsion_simple.h"

namespace corvalen::TorsionSimple {

namespace {
QString u(const char* text) { return QString::fromUtf8(text); }

QStringList param_names(Language language) {
  const bool fa = language == Language::fa;
  auto pick = [fa](const char* persian, const char* english) { return u(fa ? persian : english); };
  return QStringList{pick("چک √fc <= 8.3", "Check √fc <= 8.3"),
                     pick("چک fyt < 420", "Check fyt < 420"),
                     pick("چک fy < 420", "Check fy < 420"),
                     "X0", "Y0", "Acp", "Pcp", "Aoh", "Ao", "Ph", "Tth", "Tcr", u("Φ Tcr"), "At", "Al", "Al_min",
                     "Tn", u("Φ Tn"),
                     pick("چک نیاز به طراحی", "Design Needed Check"),
                     pick("کنترل سطح تنش (محدودیت ابعادی)", "Stress Level Control (Dimensional Limit)"),
                     "Vc", u("ζ_Shear"), u("ζ_Torsion"),
                     pick("سمت چپ", "Left Side"), pick("سمت راست", "Right Side"),
                     pick("چک کنترل", "Control Check")};
}
}  // namespace

const TextsTable& texts() {
  static const TextsTable table(
      {
          {"window_title", u("محاسبه پیچش تیر بتنی")},
          {"tab_inputs", u("ورودیها")},
          {"b_label", u("عرض مقطع (b) (mm):")},
          {"h_label", u("ارتفاع مقطع (h) (mm):")},
          {"S_label", u("فاصله خاموتها (S) (mm):")},
          {"fyt_label", u("تنش تسلیم خاموت (fyt) (MPa):")},
          {"Cover_label", u("کاور بتن (Cover) (mm):")},
          {"ds_label", u("قطر خاموت (ds) (mm):")},
          {"fy_label", u("تنش تسلیم آرماتور طولی (fy) (MPa):")},
          {"fc_label", u("تنش فشاری بتن (fc) (MPa):")},
          {"db_label", u("قطر میلگرد طولی (db) (mm):")},
          {"n_label", u("تعداد میلگرد طولی (n):")},
          {"Tu_label", u("پیچش مورد نیاز (Tu) (kN.m):")},
          {"d_label", u("عمق مقطع (d) (mm):")},
          {"Vu_label", u("برش موجود (Vu) (kN):")},
          {"calculate_button", u("محاسبه")},
          {"export_button", u("خروجی اکسل")},
          {"results_label", u("نتایج:")},
          {"table_headers",
           QStringList{u("پارامتر"), u("فرمول"), u("محاسبه"), u("مقدار"), u("واحد"), u("ارجاع"), u("پیام")}},
          {"param_names", param_names(Language::fa)},
          {"error_calculation", u("خطا در محاسبات: {}")},
          {"language_label", u("زبان:")},
          {"language_combo", QStringList{u("فارسی"), u("English")}},
          {"image_not_found", u("تصویر یافت نشد یا خطا در بارگذاری تصویر.")},
          {"warning_fc", u("√fc <= 8.3 برقرار است.")},
          {"warning_fc_fail", u("√fc > 8.3! هشدار.")},
          {"warning_fyt", u("fyt < 420 برقرار است.")},
          {"warning_fyt_fail", u("fyt >= 420! هشدار.")},
          {"warning_fy", u("fy < 420 برقرار است.")},
          {"warning_fy_fail", u("fy >= 420! هشدار.")},
          {"warning_no_design", u("نیازی به طراحی برای پیچش نیست.")},
          {"stress_check_pass", u("قابل قبول")},
          {"stress_check_fail", u("غیر قابل قبول")},
          {"error_no_stirrup_core",
           u("پوشش بتن برای خاموت بسته جایی باقی نمی‌گذارد: X0 و Y0 باید بزرگتر از صفر باشند. کاور بتن (Cover) را "
             "کم کنید یا ابعاد مقطع (b یا h) را بزرگتر کنید.")},
      },
      {
          {"window_title", "Concrete Beam Torsion Calculation"},
          {"tab_inputs", "Inputs"},
          {"b_label", "Section Width (b) (mm):"},
          {"h_label", "Section Height (h) (mm):"},
          {"S_label", "Stirrup Spacing (S) (mm):"},
          {"fyt_label", "Stirrup Yield Strength (fyt) (MPa):"},
          {"Cover_label", "Concrete Cover (Cover) (mm):"},
          {"ds_label", "Stirrup Diameter (ds) (mm):"},
          {"fy_label", "Longitudinal Yield Strength (fy) (MPa):"},
          {"fc_label", "Concrete Compressive Strength (fc) (MPa):"},
          {"db_label", "Longitudinal Bar Diameter (db) (mm):"},
          {"n_label", "Number of Longitudinal Bars (n):"},
          {"Tu_label", "Required Torsion (Tu) (kN.m):"},
          {"d_label", "Section Depth (d) (mm):"},
          {"Vu_label", "Existing Shear (Vu) (kN):"},
          {"calculate_button", "Calculate"},
          {"export_button", "Export to Excel"},
          {"results_label", "Results:"},
          {"table_headers", QStringList{"Parameter", "Formula", "Calculation", "Value", "Unit", "Reference", "Message"}},
          {"param_names", param_names(Language::en)},
          {"error_calculation", "Calculation Error: {}"},
          {"language_label", "Language:"},
          {"language_combo", QStringList{u("فارسی"), "English"}},
          {"image_not_found", "Image not found or error loading image."},
          {"warning_fc", u("√fc <= 8.3 is satisfied.")},
          {"warning_fc_fail", u("√fc > 8.3! Warning.")},
          {"warning_fyt", "fyt < 420 is satisfied."},
          {"warning_fyt_fail", "fyt >= 420! Warning."},
          {"warning_fy", "fy < 420 is satisfied."},
          {"warning_fy_fail", "fy >= 420! Warning."},
          {"warning_no_design", "No design needed for torsion."},
          {"stress_check_pass", "Acceptable"},
          {"stress_check_fail", "Unacceptable"},
          {"error_no_stirrup_core",
           "The cover leaves no room for the closed stirrup: X0 and Y0 must be greater than 0. Reduce the concrete "
           "cover (Cover) or enlarge the section (b or h)."},
      });
  return table;
}

}  // namespace corvalen::TorsionSimple
