#include "Beam/02-Mn-Simple/TShape/Moment-TShape/moment_tshape.h"
#include "Beam/02-Mn-Simple/TShape/tshape_texts.h"
#include "base/texts_literals.h"

namespace corvalen::MomentTShape {

using namespace texts_literals;

namespace {

TextsTable::Map own_texts(Language language) {
  if (language == Language::fa)
    return {
        {"window_title", u("محاسبه عرض موثر مقطع T شکل")},
        {"n_label", u("تعداد آرماتور (n):")},
        {"As_label", u("سطح مقطع آرماتور (As) (mm²):")},
        {"rebar_mode_label", u("روش ورودی آرماتور کششی:")},
        {"rebar_mode_combo", ul({"تعداد و قطر", "As مستقیم"})},
        {"t_shape_message", u("توجه: مقطع عملکرد T شکل دارد (a > hf).")},
        {"max_steel_compliance", u("مقدار فولاد حداکثر رعایت شده است")},
        {"max_steel_non_compliance", u("مقدار فولاد حداکثر رعایت نشده است")},
        {"min_steel_compliance", u("مقدار فولاد حداقل رعایت شده است")},
        {"min_steel_non_compliance", u("هشدار: مقدار فولاد حداقل رعایت نشده است")},
        {"beta_formula", u("β بر اساس fc")},
    };
  return {
      {"window_title", u("Effective Width Calculation for T-Section")},
      {"n_label", u("Number of Rebars (n):")},
      {"As_label", u("Rebar Area (As) (mm²):")},
      {"rebar_mode_label", u("Rebar Input Method:")},
      {"rebar_mode_combo", ul({"Count and Diameter", "Direct As"})},
      {"t_shape_message", u("Note: Section behaves as a T-section (a > hf).")},
      {"max_steel_compliance", u("Maximum steel requirement is met")},
      {"max_steel_non_compliance", u("Maximum steel requirement is not met")},
      {"min_steel_compliance", u("Minimum steel requirement is met")},
      {"min_steel_non_compliance", u("Warning: Minimum steel requirement is not met")},
      {"beta_formula", u("β based on fc")},
  };
}

}  // namespace

const TextsTable& texts() {
  static const TextsTable table = tshape::section_design_table(own_texts);
  return table;
}

}  // namespace corvalen::MomentTShape
