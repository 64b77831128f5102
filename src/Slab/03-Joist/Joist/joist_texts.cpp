/*
 * Holds the joist window's wording in Persian and English as one table looked up by key. The table
 * is filled once, on first use, and then shared by the window texts, the calculation rows, the
 * error messages and the plot dialogs. Keys are plain strings, so a renamed key must be changed
 * wherever it is looked up. Lists are read by position, so their order is part of their meaning.
 */
#include "Slab/03-Joist/Joist/joist.h"
#include "Slab/slab_window_texts.h"
#include "base/text_pairs.h"
#include "base/texts_literals.h"

namespace corvalen::Joist {

namespace {

using texts_literals::ul;

// Each entry is a key, then the Persian text, then the English one; swapping the two texts would
// still compile.
void fill(const TextPairs& both) {
  both("window_title", "طراحی سقف تیرچه", "Joist Design");

  both("fy_label", "تنش تسلیم فولاد (fy) (MPa):", "Yield strength of steel (fy) (MPa):");
  both("h_label", "ضخامت سقف (h) (mm):", "Ceiling thickness (h) (mm):");
  both("h_bl_label", "ارتفاع بلوک (h_bl) (mm):", "Block height (h_bl) (mm):");
  both("h_slab_label", "ضخامت دال بتنی (h_slab) (mm):", "Concrete slab thickness (h_slab) (mm):");
  both("b_label", "فاصله محور به محور بلوک\u200cها (b) (mm):", "Center-to-center block spacing (b) (mm):");
  both("b_w_label", "عرض پاشنه بتن تیرچه (b_w) (mm):", "Joist concrete heel width (b_w) (mm):");
  both("weight_bl_label", "وزن هر بلوک (Weight_bl) (kg):", "Block weight (Weight_bl) (kg):");
  both("rho_c_label", "وزن مخصوص بتن (ρc) (kg/m³):", "Concrete density (ρc) (kg/m³):");
  both("wsw_label", "بار کف\u200cسازی (Wsw) (kg/m²):", "Flooring load (Wsw) (kg/m²):");
  both("ll_label", "بار زنده (LL) (kg/m²):", "Live load (LL) (kg/m²):");
  both("ln_label", "طول دهانه سقف (Ln) (mm):", "Span length (Ln) (mm):");
  both("fc_label", "تنش فشاری بتن (fc) (MPa):", "Concrete compressive strength (fc) (MPa):");
  both("d_label", "عمق موثر (d) (mm):", "Effective depth (d) (mm):");
  both("bottom_rebar_title", "آرماتور پایین:", "Bottom Rebar:");
  // Count comes before diameter, the same order in which read_bar_row takes its two texts.
  both.list("rebar_columns", ul({"تعداد", "قطر (mm)"}), ul({"Count", "Diameter (mm)"}));
  both("rebar1_label", "ردیف ۱:", "Row 1:");
  both("rebar2_label", "ردیف ۲:", "Row 2:");
  both("b1_label", "فاصله آرماتور حرارتی (b1) (mm):", "Thermal rebar spacing (b1) (mm):");
  both("ds_thermal_label", "قطر آرماتور حرارتی (ds_thermal) (mm):", "Thermal rebar diameter (ds_thermal) (mm):");
  both("thermal_type_label", "نوع میلگرد حرارتی:", "Thermal rebar type:");
  // The order must stay that of ThermalGrade, since a position in this list stands for a grade and
  // its steel ratio.
  both.list("thermal_types", ul({"S220/S300/S350", "S400", "S500"}), ul({"S220/S300/S350", "S400", "S500"}));
  // Each language is named in its own script in both lists, so a reader can find their own
  // whichever language is active.
  both.list("language_combo", ul({"فارسی", "English"}), ul({"فارسی", "English"}));

  slab_texts::add_result_view_texts(both);
  // The braces mark where the message is put in, so both texts must keep them.
  both("error_calculation", "خطا در محاسبه: {}", "Calculation error: {}");
  both("error_rebar_input", "تعداد و قطر میلگرد باید عددی باشد", "Rebar count and diameter must be numbers");
  both("error_rebar_positive", "تعداد و قطر میلگرد باید بزرگ\u200cتر از صفر باشد",
       "Rebar count and diameter must be greater than zero");
  // The 6 mm repeats kMinThermalDiameter as plain text and must be edited with it.
  both("error_ds_thermal", "ds_thermal باید حداقل 6 mm باشد", "ds_thermal must be at least 6 mm");
  // Beyond half the span the shear at d, Wu (Ln/2 - d), would turn negative; a span of 5000 mm
  // allows d up to 2500 mm.
  both("error_d_beyond_midspan", "عمق موثر d نباید از نصف دهانه (Ln/2) بیشتر باشد",
       "The effective depth d must not exceed half the span (Ln/2)");
  both("export_title", "ذخیره فایل اکسل", "Save Excel File");
  // The plot dialogs speak English in both languages.
  both("shear_dialog_title", "Shear Diagram", "Shear Diagram");
  both("section_dialog_title", "Slab Section", "Slab Section");
  // These three keys are passed to the dialogs as check box names; the order of the boxes is set
  // there and not here.
  both("show_labels", "Show Labels", "Show Labels");
  both("show_rebars", "Show Rebars", "Show Rebars");
  both("show_dims", "Show Dimensions", "Show Dimensions");

  // The verdicts come as pairs of a passing and a failing key, from which the calculation picks
  // one by the design's flag.
  both("thickness_ok", "ضخامت کافی است", "Thickness is sufficient");
  both("thickness_not_ok", "ضخامت ناکافی است، افزایش دهید", "Thickness insufficient, increase it");
  both("slab_ok", "کنترل بتن درجا OK", "In-situ concrete check OK");
  // Equality counts as failing, in line with the strict "<" in the formula of that row.
  both("slab_not_ok", "هشدار: Mu/S >= 0.6 fr, ضخامت دال را افزایش دهید",
       "Warning: Mu/S >= 0.6 fr, increase slab thickness");
  both("as_ok", "As ورودی کافی است", "Input As is sufficient");
  both("as_not_ok", "As ورودی ناکافی است، میلگرد را افزایش دهید", "Input As is insufficient, increase rebar");
  both("thermal_ok", "OK", "OK");
  // The thermal check has two ways to fail, too little steel and too wide a spacing, each with its
  // own advice.
  both("thermal_not_ok", "As_single < As_thermal, فاصله یا قطر را تغییر دهید",
       "As_single < As_thermal, change spacing or diameter");
  // The 250 mm is plain text, tied to kThermalSpacingMax only by hand.
  both("thermal_spacing_not_ok", "b1 > S_thermal_max (250 mm), فاصله را کاهش دهید",
       "b1 > S_thermal_max (250 mm), reduce the spacing");
  both("shear_ok", "برش OK", "Shear OK");
  both("shear_not_ok", "برش ناکافی، ابعاد را افزایش دهید", "Shear insufficient, increase dimensions");
  // Stands in place of a bar mark when the choice is none of Φ 8, Φ 10 and Φ 12.
  both("top_bar_further", "نیاز به محاسبه بیشتر", "Need further calculation");

  // Both lists hold 34 names in the order of Row. A name inserted after "W3" in one language would
  // label the row of the total W, and shift those below it, in that language alone.
  both.list("param_names",
            ul({"h_min", "کنترل ضخامت", "W1", "W2", "W3", "W", "D_DL", "qu", "qu_1", "Mu_slab", "S", "fr",
                "کنترل بتن درجا", "Wu", "Mu", "As_calc", "As_min", "As_input", "کنترل As", "آرماتور بالایی",
                "As_thermal", "S_thermal_max", "As_single", "کنترل حرارتی", "آرماتور حرارتی", "تعداد کلاف میانی",
                "As_middle", "آرماتور کلاف میانی", "As_edge", "آرماتور منفی دال", "L_OTKA", "Vu", "ΦVn",
                "کنترل برش"}),
            ul({"h_min", "Thickness Check", "W1", "W2", "W3", "W", "D_DL", "qu", "qu_1", "Mu_slab", "S", "fr",
                "Slab Check", "Wu", "Mu", "As_calc", "As_min", "As_input", "As Check", "Upper Rebar", "As_thermal",
                "S_thermal_max", "As_single", "Thermal Check", "Thermal Rebar", "Number of Middle Clafs",
                "As_middle", "Middle Claf Rebar", "As_edge", "Slab Negative Rebar", "L_OTKA", "Vu", "ΦVn",
                "Shear Check"}));
}

}  // namespace

const TextsTable& texts() {
  // A local static is built on the first call, even if several threads arrive at once, and lives
  // until the program ends, so callers may keep the reference.
  static const TextsTable table = texts_of(fill);
  return table;
}

}  // namespace corvalen::Joist
