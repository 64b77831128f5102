/*
 * Holds the wording of the bearing wall window, its results and its section dialog in Persian and
 * English. Three functions each add one group of key and text pairs, and texts() joins them into a
 * single table. The calculation, the window and the dialog all look their texts up there by key,
 * so a key changed here must change at its users as well.
 */
#include "Wall/01-Bearing-Wall/BearingWall/bearing_wall.h"
#include "base/table_frame_texts.h"
#include "base/text_pairs.h"

namespace corvalen::BearingWall {

namespace {

void add_window_texts(const TextPairs& both) {
  add_table_frame_texts(both);
  both("window_title", "طراحی دیوار باربر", "Bearing Wall Design");
  both("view_button", "نمایش مقطع دیوار", "View Wall Section");
  add_six_column_headers(both, "table_headers");
  const QStringList params{"t_min",   "t_eff",     "Ag",    "K",       "Pu",      "Phi_Pn",   "Load_Check",
                           "rho_l_min", "rho_t_min", "S_max", "Sv_calc", "Sh_calc", "Sv_final", "Sh_final",
                           "Vert_Reinf", "Horiz_Reinf"};
  // The symbols are the same in both languages, so one list is passed twice. Its order is that of
  // the rows built by rows_of.
  both.list("params", params, params);
  // The one export sheet keeps this name in both languages.
  both("sheet_name", "Bearing Wall Design", "Bearing Wall Design");
  // The wall section dialog.
  both("wall_section_title", "نمایش مقطع دیوار", "Wall Section View");
  both("fullscreen_button", "تمام صفحه", "Fullscreen");
  both("exit_fullscreen_button", "خروج از تمام صفحه", "Exit Fullscreen");
  both("save_image", "ذخیره تصویر", "Save Image");
}

void add_fields(const TextPairs& both) {
  both("Lc_label", "ارتفاع دیوار (Lc) (mm)", "Wall Height (Lc) (mm)");
  both("Lw_label", "عرض دیوار (Lw) (mm)", "Wall Width (Lw) (mm)");
  both("t_label", "ضخامت دیوار (t) (mm)", "Wall Thickness (t) (mm)");
  both("fc_label", "مقاومت بتن (fc) (MPa)", "Concrete Strength (fc) (MPa)");
  both("fy_label", "تنش تسلیم فولاد (fy) (MPa)", "Steel Yield Strength (fy) (MPa)");
  both("P_d_label", "بار خطی مرده (P_d) (kN/m)", "Dead Load (P_d) (kN/m)");
  both("P_L_label", "بار خطی زنده (P_L) (kN/m)", "Live Load (P_L) (kN/m)");
  both("K_label", "ضریب K:", "K Factor:");
  // The number after the last colon is the K used in the calculation, so each item must end in
  // one. Both languages keep the order 0.8, 1.0, 2.0, so that a position means the same factor in
  // either.
  both.list("K_combo",
            {"دوران انتهایی جلوگیری شده است: 0.8", "دوران انتهایی جلوگیری نشده است: 1.0",
             "مهار نشده برای حرکت جانبی: 2.0"},
            {"Ends rotation prevented: 0.8", "Ends rotation not prevented: 1.0", "Unbraced for lateral movement: 2.0"});
  both("db_label", "قطر آرماتور طولی (db) (mm)", "Longitudinal Rebar Diameter (db) (mm)");
  both("ds_label", "قطر آرماتور عرضی (ds) (mm)", "Transverse Rebar Diameter (ds) (mm)");
}

// rows_of picks among these: two texts for the thickness, two for the load check and one for each
// SpacingStatus.
void add_statuses(const TextPairs& both) {
  both("t_min_applied", "ضخامت t کمتر از t_min بود، از t_min استفاده شد.", "t was less than t_min, t_min was used.");
  both("t_ok", "ضخامت t مناسب است.", "t is adequate.");
  both("load_check_fail", "باربری کافی نیست (Pu > ΦPn). ابعاد را افزایش دهید.",
       "Capacity inadequate (Pu > ΦPn). Increase dimensions.");
  both("load_check_ok", "باربری کافی است (ΦPn > Pu).", "Capacity is adequate (ΦPn > Pu).");
  both("spacing_ok", "فاصله\u200cگذاری مناسب است.", "Spacing is adequate.");
  both("spacing_limited", "فاصله از S_max بیشتر بود، S_max اعمال شد.", "Spacing exceeded S_max, S_max was applied.");
  // The 25 mm is written out in both texts and has to follow kSpacingStep in the design code.
  both("spacing_below_minimum", "حتی با فاصله 25 mm نسبت آرماتور کمتر از حداقل است؛ قطر بزرگ\u200cتر انتخاب کنید.",
       "Even at 25 mm the bars give less than the minimum ratio: choose a larger diameter.");
}

}  // namespace

const TextsTable& texts() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // for callers.
  static const TextsTable table = texts_of(add_window_texts, add_fields, add_statuses);
  return table;
}

}  // namespace corvalen::BearingWall
