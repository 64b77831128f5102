/*
 * Holds the hook window's wording in Persian and English, including lists that steer the
 * calculation: ψe, ψr and ψo are parsed from the chosen text, while ψc, bar type and hook type go
 * by position.
 */
#include "Beam/05-development-length/development-length-Ldh-Hook/development-length-Ldh-Hook-9-21-3-3/hook_development_length.h"
#include "Beam/anchorage_texts.h"

namespace corvalen::DevelopmentLengthLdhHook_9_21_3_3 {

namespace {

void add_texts(const TextPairs& both) {
  anchorage::add_shared_texts(both);
  both("window_title", "محاسبه طول مهار قلاب", "Hook Development Length Calculation");
  both("psi_e_label", "ψe:", "ψe:");
  both("psi_r_label", "ψr:", "ψr:");
  both("psi_o_label", "ψo:", "ψo:");
  both("psi_c_label", "ψc:", "ψc:");
  both("bar_type_label", "نوع میلگرد:", "Bar Type:");
  both("hook_type_label", "نوع قلاب:", "Hook Type:");
  both.list("psi_e_combo", {"میلگردهای با اندود اپوکسی یا دوگانه: ۱.۲", "میلگردهای بدون اندود یا با اندود روی: ۱.۰"},
            {"Epoxy or dual-coated bars: 1.2", "Uncoated or zinc-coated bars: 1.0"});
  both.list("psi_r_combo", {"میلگردهای ≤۳۴ mm با Ath≥۰.۴*Ahs یا ...: ۱.۰", "سایر موارد: ۱.۶"},
            {"Bars ≤34 mm with Ath≥0.4*Ahs or ...: 1.0", "Other cases: 1.6"});
  // The sizes inside an item are only wording; the factor is what follows the last colon, 1.0 for
  // the first item.
  both.list("psi_o_combo", {"میلگردهای ≤۳۲ mm مهار شده در هسته ستون با پوشش >۶۵ mm یا >۶db: ۱.۰", "سایر موارد: ۱.۲۵"},
            {"Bars ≤32 mm hooked in column core with cover >65 mm or >6db: 1.0", "Other cases: 1.25"});
  // The formula item must stay at index 0, where ψc is computed from fc; at fc 42 it gives 0.4 +
  // 0.6 = 1.0, so the two items meet there.
  both.list("psi_c_combo", {"بتن با fc<۴۲ MPa: fc/۱۰۵ + ۰.۶", "بتن با fc≥۴۲ MPa: ۱.۰"},
            {"Concrete with fc<42 MPa: fc/105 + 0.6", "Concrete with fc≥42 MPa: 1.0"});
  both.list("bar_type_combo", {"طولی", "عرضی"}, {"Longitudinal", "Transverse"});
  // Positions are cast straight to HookType, so 135 degrees has to stay second.
  both.list("hook_type_combo", {"۹۰ درجه", "۱۳۵ درجه", "۱۸۰ درجه"}, {"90 Degree", "135 Degree", "180 Degree"});
  both.list("param_names", {"ψe", "ψr", "ψo", "ψc", "sqrt_fc", "Ldh", "حداقل قطر داخلی خم", "Lext"},
            {"ψe", "ψr", "ψo", "ψc", "sqrt_fc", "Ldh", "Minimum Inside Bend Diameter", "Lext"});
}

}  // namespace

const TextsTable& texts() { return texts_once<&add_texts>(); }

}  // namespace corvalen::DevelopmentLengthLdhHook_9_21_3_3
