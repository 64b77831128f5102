#include "Beam/02-Mn-Simple/Moment-Simple/moment_simple.h"

namespace corvalen::MomentSimple {

namespace {
QString u(const char* s) { return QString::fromUtf8(s); }

QStringList param_names(Language language) {
  const bool fa = language == Language::fa;
  return {u("As"),  u("As_min"), u("Ec"), u("β"),     u("C"),     u("a"),     u("Mn"),
          u("εy"),  u("εty"),    u("εs"), u("fs"),    u("ρb"),    u("ρ"),     u("ρ_min"),
          u("ρ_max"), u("phi"),
          fa ? u("وضعیت فولاد") : u("Steel Status"),
          fa ? u("وضعیت کنترل") : u("Control Status"),
          u("Φ"), u("Φ*Mn")};
}
}  // namespace

const TextsTable& moment_simple_texts() {
  static const TextsTable table(
      {
          {"window_title", u("محاسبه Mn مطابق ACI و مقررات ملی")},
          {"b_label", u("عرض مقطع (b) (mm):")},
          {"d_label", u("عمق مقطع (d) (mm):")},
          {"d_bar_label", u("قطر میلگرد (d_bar) (mm):")},
          {"n_bar_label", u("تعداد میلگرد (n_bar):")},
          {"fc_label", u("تنش فشاری بتن (fc) (MPa):")},
          {"fy_label", u("تنش تسلیم فولاد (fy) (MPa):")},
          {"Es_label", u("مدول الاستیسیته فولاد (Es) (MPa):")},
          {"member_type_label", u("نوع اعضا:")},
          {"member_type_combo", QStringList{u("دورپیچ"), u("سایر")}},
          {"as_min_check_label", u("بررسی حداقل آرماتور (As_min):")},
          {"as_min_check_combo", QStringList{u("اعمال As_min"), u("بدون بررسی As_min")}},
          {"table_headers", QStringList{u("پارامتر"), u("فرمول"), u("محاسبه"), u("مقدار"), u("واحد"), u("بند")}},
          {"param_names", param_names(Language::fa)},
          {"state_under", u("کم فولاد")},
          {"state_over", u("پر فولاد")},
          {"warning_as_min", u("هشدار: As < As_min! مقدار As_min جایگزین شد.")},
          {"warning_rho_exceed",
           u("هشدار: ρ > ρb! بتن به کرنش 0.003 نمیرسد و استفاده از این مقطع مجاز نیست.")},
      },
      {
          {"window_title", u("Mn Calculation per ACI and National Codes")},
          {"b_label", u("Section Width (b) (mm):")},
          {"d_label", u("Effective Depth (d) (mm):")},
          {"d_bar_label", u("Rebar Diameter (d_bar) (mm):")},
          {"n_bar_label", u("Number of Rebars (n_bar):")},
          {"fc_label", u("Concrete Compressive Strength (fc) (MPa):")},
          {"fy_label", u("Steel Yield Strength (fy) (MPa):")},
          {"Es_label", u("Steel Modulus of Elasticity (Es) (MPa):")},
          {"member_type_label", u("Member Type:")},
          {"member_type_combo", QStringList{u("Spiral"), u("Other")}},
          {"as_min_check_label", u("Check Minimum Reinforcement (As_min):")},
          {"as_min_check_combo", QStringList{u("Apply As_min"), u("Ignore As_min")}},
          {"table_headers", QStringList{u("Parameter"), u("Formula"), u("Calculation"), u("Value"), u("Unit"), u("Clause")}},
          {"param_names", param_names(Language::en)},
          {"state_under", u("Under-reinforced")},
          {"state_over", u("Over-reinforced")},
          {"warning_as_min", u("Warning: As < As_min! As_min has been used instead.")},
          {"warning_rho_exceed",
           u("Warning: ρ > ρb! Concrete does not reach 0.003 strain, and this section is not permitted.")},
      });
  return table;
}

}  // namespace corvalen::MomentSimple
