/*
 * Holds the calculator's wording in Persian and English, grouped by use: window, input labels,
 * check results and parameter names. Each entry gives its key, then the Persian text, then the
 * English one, and texts() joins the groups into one table. The calculation looks its texts up by
 * key but its parameter names by position, so renaming a key or reordering that list means
 * changing the code that reads it.
 */
#include "Wall/02-Shear-Wall/ShearWall/shear_wall.h"
#include "base/text_pairs.h"

namespace corvalen::ShearWall {

namespace {

void add_window_texts(const TextPairs& both) {
  both("window_title", "طراحی دیوار برشی", "Shear Wall Design");
  both("tab_inputs", "ورودی\u200cها", "Inputs");
  both("calculate_button", "محاسبه", "Calculate");
  both("export_button", "خروجی اکسل", "Export to Excel");
  both("results_label", "نتایج:", "Results:");
  both("language_label", "زبان:", "Language:");
  // The two lists run in opposite order, each with its own language first, so the same position in
  // the combo box means a different language in each.
  both.list("language_combo", {"فارسی", "English"}, {"English", "فارسی"});
  both.list("table_headers", {"پارامتر", "فرمول", "محاسبه", "مقدار", "واحد"},
            {"Parameter", "Formula", "Calculation", "Value", "Unit"});
  // calculate() fails with this text when any input is zero, negative, infinite or not a number.
  both("error_invalid_input", "ورودی\u200cها باید اعداد مثبت باشند!", "Inputs must be positive numbers!");
  both("error_calculation", "خطا در محاسبات: {}", "Calculation Error: {}");
  both("image_not_found", "تصویر یافت نشد یا خطا در بارگذاری تصویر.", "Image not found or error loading image.");
}

// Each key is an input's name with _label added; the window passes the same names to field().
void add_fields(const TextPairs& both) {
  both("lw_label", "طول دیوار (Lw) (mm):", "Wall Length (Lw) (mm):");
  both("hw_label", "ارتفاع دیوار (hw) (mm):", "Wall Height (hw) (mm):");
  both("h_label", "ضخامت دیوار (h) (mm):", "Wall Thickness (h) (mm):");
  both("fc_label", "مقاومت فشاری بتن (fc) (MPa):", "Concrete Strength (fc) (MPa):");
  both("fy_label", "تنش تسلیم فولاد (fy) (MPa):", "Steel Yield Strength (fy) (MPa):");
  both("es_label", "مدول الاستیسیته فولاد (Es) (MPa):", "Steel Modulus (Es) (MPa):");
  both("vu_label", "نیروی برشی نهایی (Vu) (kN):", "Factored Shear Force (Vu) (kN):");
  both("ds_label", "قطر آرماتور برشی (ds) (mm):", "Shear Rebar Diameter (ds) (mm):");
  both("db_label", "قطر آرماتور طولی (db) (mm):", "Longitudinal Rebar Diameter (db) (mm):");
  both("db_border_label", "قطر آرماتور ناحیه مرزی (db_border) (mm):", "Border Rebar Diameter (db_border) (mm):");
}

// Some of these texts repeat numbers that the design holds as constants, the 0.0025 ratio and the
// 25 mm spacing step, so a change to either constant has to be made here too.
void add_statuses(const TextPairs& both) {
  both("shear_fail", "Vu > Vn_max. مقطع دیوار برای این برش مناسب نیست!",
       "Vu > Vn_max. Wall section is not adequate for this shear!");
  // Also shown when Vu equals Vn_max, since the design stops only on a larger Vu.
  both("shear_ok", "Vu <= Vn_max. مقطع مناسب است.", "Vu <= Vn_max. Section is adequate.");
  both("rho_t_min_needed", "Vu > 0.5*Φ*Vc. ρt >= 0.0025 الزامی است.", "Vu > 0.5*Φ*Vc. ρt >= 0.0025 is required.");
  both("rho_t_min_not_needed", "Vu <= 0.5*Φ*Vc. حداقل آرماتور برشی الزامی نیست.",
       "Vu <= 0.5*Φ*Vc. Minimum shear reinforcement is not required.");
  both("rho_t_ok", "ρt >= ρt_min", "ρt >= ρt_min");
  // Also covers a negative calculated ratio when the minimum is required.
  both("rho_t_fail", "ρt < ρt_min. مقدار ρt به 0.0025 افزایش یافت.", "ρt < ρt_min. ρt increased to 0.0025.");
  both("rho_l_ok", "ρl >= ρl_min", "ρl >= ρl_min");
  both("rho_l_fail", "ρl < ρl_min. مقدار ρl به 0.0025 افزایش یافت.", "ρl < ρl_min. ρl increased to 0.0025.");
  both("as_ok", "As <= As_max. مناسب است.", "As <= As_max. OK.");
  // An infinite As, from a moment the section cannot develop, gets this text as well.
  both("as_fail", "As > As_max. هشدار: فولاد مورد نیاز از حداکثر بیشتر است!",
       "As > As_max. Warning: Required steel exceeds maximum!");
  // A bar set whose spacing limit is under 25 mm has no layout.
  both("spacing_fail", "فاصله کمتر از 25 mm است. مقطع دیوار مناسب نیست!",
       "Spacing below 25 mm. Wall section is not adequate!");
}

// Both lists need 31 names in the order of Row, as nothing but its place ties a name to its row.
// The 14th name, for example, belongs to Row::Shear_Reinforcement, whose index is 13.
void add_param_names(const TextPairs& both) {
  both.list("param_names",
            {"A_cv",
             "Vn_max",
             "کنترل حداکثر برش",
             "hw/Lw",
             "α (آلفا)",
             "Vn_min_check_limit",
             "کنترل حداقل آرماتور برشی",
             "ρt (رو برشی)",
             "ρt_min",
             "کنترل ρt",
             "Sv_calc",
             "Sv_max_limit",
             "Sv (فاصله آرماتور برشی)",
             "آرماتور برشی",
             "ρl (رو طولی)",
             "ρl_min",
             "کنترل ρl",
             "Sh_calc",
             "Sh_max_limit",
             "Sh (فاصله آرماتور طولی)",
             "آرماتور طولی",
             "Mu (لنگر خمشی)",
             "d (عمق موثر)",
             "b (عرض)",
             "β (بتا)",
             "As (آرماتور خمشی مرزی)",
             "εy",
             "As_max",
             "کنترل As",
             "n (تعداد آرماتور مرزی)",
             "آرماتور ناحیه مرزی"},
            {"A_cv",
             "Vn_max",
             "Max Shear Check",
             "hw/Lw",
             "α (Alpha)",
             "Vn_min_check_limit",
             "Min Shear Reinf. Check",
             "ρt (Shear Rho)",
             "ρt_min",
             "ρt Check",
             "Sv_calc",
             "Sv_max_limit",
             "Sv (Shear Rebar Spacing)",
             "Shear Reinforcement",
             "ρl (Long. Rho)",
             "ρl_min",
             "ρl Check",
             "Sh_calc",
             "Sh_max_limit",
             "Sh (Long. Rebar Spacing)",
             "Longitudinal Reinforcement",
             "Mu (Flexural Moment)",
             "d (Effective Depth)",
             "b (Width)",
             "β (Beta)",
             "As (Border Flexural Steel)",
             "εy",
             "As_max",
             "As Check",
             "n (Number of Border Bars)",
             "Border Reinforcement"});
}

}  // namespace

// The table is built on the first call and shared by later ones, so callers may keep the reference
// while the program runs.
const TextsTable& texts() {
  static const TextsTable table = texts_of(add_window_texts, add_fields, add_statuses, add_param_names);
  return table;
}

}  // namespace corvalen::ShearWall
