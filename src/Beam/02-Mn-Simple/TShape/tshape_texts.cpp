/*
 * Fills the Persian and English wording that the T-section calculators have in common into the
 * TextPairs a caller hands in. Each entry gives a key, then the Persian text, then the English
 * one, so both languages gain the same keys together. The second function does not call the first,
 * so a calculator that also needs the flange inputs or the table headers has to call both.
 */
#include "Beam/02-Mn-Simple/TShape/tshape_texts.h"

namespace corvalen::tshape {

void add_flange_texts(const TextPairs& both) {
  both("bw_label", "عرض جان (bw) (mm):", "Stem Width (bw) (mm):");
  both("Sw_label", "فاصله بین تیرها (Sw) (mm):", "Spacing Between Beams (Sw) (mm):");
  both("Ln_label", "طول آزاد تیر (Ln) (mm):", "Clear Span (Ln) (mm):");
  both("hf_label", "ضخامت دال (hf) (mm):", "Slab Thickness (hf) (mm):");
  both("beam_type_label", "نوع تیر:", "Beam Type:");
  // Both languages keep the same item order, so index 0 is the edge beam and index 1 the interior
  // beam whichever language is shown.
  both.list("beam_type_combo", {"کناری", "وسطی"}, {"Edge", "Interior"});
  both.list("table_headers", {"پارامتر", "فرمول", "محاسبه", "مقدار", "واحد", "بند"},
            {"Parameter", "Formula", "Calculation", "Value", "Unit", "Clause"});
}

void add_section_design_texts(const TextPairs& both) {
  // Same wording as bw_label but under its own key, so one table filled by both functions can hold
  // the two apart.
  both("bw_manual_label", "عرض جان (bw) (mm):", "Stem Width (bw) (mm):");
  both("be_label", "عرض موثر (be) (mm):", "Effective Width (be) (mm):");
  both("d_label", "عمق مقطع (d) (mm):", "Effective Depth (d) (mm):");
  both("fy_label", "تنش تسلیم فولاد (fy) (MPa):", "Yield Strength (fy) (MPa):");
  both("fc_label", "مقاومت فشاری بتن (fc) (MPa):", "Concrete Strength (fc) (MPa):");
  both("Es_label", "مدول الاستیسیته فولاد (Es) (MPa):", "Steel Modulus (Es) (MPa):");
  both("db_label", "قطر آرماتور (db) (mm):", "Rebar Diameter (db) (mm):");
  both("calculation_mode_label", "روش محاسبه عرض موثر:", "Effective Width Calculation Method:");
  both.list("calculation_mode_combo", {"اتوماتیک", "دستی"}, {"Automatic", "Manual"});
  both("spiral_mode_label", "نوع عضو:", "Member Type:");
  both.list("spiral_mode_combo", {"دورپیچ", "سایر"}, {"Spiral", "Other"});
  both("input", "ورودی", "Input");
  both("status", "وضعیت", "Status");
  both("rectangular_behavior", "مقطع عملکرد شبیه به تیر بتنی دارد.", "Section behaves like a rectangular beam.");
  both("under_reinforced", "کم فولاد", "Under-reinforced");
  both("over_reinforced", "پر فولاد", "Over-reinforced");
  both("tension_controlled", "کشش کنترل", "Tension controlled");
  both("compression_controlled", "فشار کنترل", "Compression controlled");
  both("transition", "انتقالی", "Transition");
  // The computations refuse in these words themselves.
  both("error_invalid_input", "ورودیها باید اعداد مثبت باشند!", "Inputs must be positive numbers!");
}

}  // namespace corvalen::tshape
