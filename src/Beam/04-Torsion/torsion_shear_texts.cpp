/*
 * Supplies the Persian and English wording of the shear-and-torsion windows: labels, choices,
 * buttons, messages and the names of the shared result rows. Texts are found by their key, so a
 * key renamed here must also be renamed where it is looked up, as with change_dimensions in
 * core_rows_input or plot_button in calculator. Lists are matched by position, so their order is
 * tied to enum values, table columns or rows.
 */
#include "Beam/04-Torsion/torsion_shear_texts.h"

namespace corvalen::torsion_shear {

namespace {
QString u(const char* text) { return QString::fromUtf8(text); }
}  // namespace

// Each call passes the key, then the Persian text, then the English one. The order matters, since
// swapped languages would still compile.
void add_common_texts(const TextPairs& both) {
  both("window_title", "محاسبه بار تیر و دال", "Beam and Slab Load Calculation");
  both("Ln_label", "Ln (طول تیر m):", "Ln (Beam Length m):");
  both("gamma_c_label", "γc (وزن مخصوص بتن kN/m³):", "γc (Concrete Density kN/m³):");
  both("qu_L_label", "qu_L (بار زنده دال kN/m²):", "qu_L (Slab Live Load kN/m²):");
  both("Wd_Wall_label", "Wd_Wall (بار دیوار kN/m):", "Wd_Wall (Wall Load kN/m):");
  both("b_label", "b (عرض تیر mm):", "b (Beam Width mm):");
  both("h_label", "h (ارتفاع تیر mm):", "h (Beam Height mm):");
  both("d_label", "d (عمق مؤثر mm):", "d (Effective Depth mm):");
  both("Cover_label", "Cover (پوشش بتن mm):", "Cover (Concrete Cover mm):");
  both("ds_label", "ds (قطر خاموت mm):", "ds (Stirrup Diameter mm):");
  both("fc_label", "fc (مقاومت فشاری بتن MPa):", "fc (Concrete Compressive Strength MPa):");
  both("fyt_label", "fyt (مقاومت تسلیم خاموت MPa):", "fyt (Stirrup Yield Strength MPa):");
  both("fy_label", "fy (مقاومت تسلیم آرماتور طولی MPa):", "fy (Longitudinal Rebar Yield Strength MPa):");
  both("db_label", "db (قطر آرماتور طولی mm):", "db (Longitudinal Rebar Diameter mm):");
  both("shear_type_label", "نوع برش:", "Shear Type:");
  both("span_type_label", "نوع دهانه:", "Span Type:");
  both("simple_shear_type_label", "نوع برش وسط:", "Middle Shear Type:");
  // The items of this list and the next two stand in the order of the values of ShearType,
  // SpanType and MiddleShear, so entry 0 here is simply_supported and entry 1 is frame. Reordering
  // a list would change what a choice means.
  both.list("shear_type_combo", {"تیر دو سر مفصل ساده", "قاب"}, {"Simply Supported Beam", "Frame"});
  both.list("span_type_combo", {"دهانه اول", "سایر دهانهها"}, {"First Span", "Other Spans"});
  both.list("simple_shear_type_combo", {"برش وسط تیر صفر", "برش وسط تیر غیر صفر"},
            {"Zero Middle Shear", "Non-Zero Middle Shear"});
  both("plot_button", "ترسیم دیاگرام برش", "Plot Shear Diagram");
  both("plot_torsion_button", "ترسیم دیاگرام پیچش", "Plot Torsion Diagram");
  both("reinforcement_button", "نمایش نواحی طراحی آرماتور برشی مقطع تیر", "Display Shear Reinforcement Areas");
  // Seven headers, one for each column width set in window_layout.
  both.list("table_headers", {"پارامتر", "فرمول", "محاسبه", "مقدار", "واحد", "ارجاع", "پیام"},
            {"Parameter", "Formula", "Calculation", "Value", "Unit", "Reference", "Message"});
  // This text or the next is picked by torsion_needed, and is printed only while the stress check
  // passes.
  both("no_torsion_design", "نیازی به طراحی برای پیچش نیست.", "No torsion design required.");
  both("torsion_design_needed", "طراحی برای پیچش مورد نیاز است.", "Torsion design is required.");
  both("change_dimensions", "باید ابعاد مقطع تغییر کنند.", "Section dimensions must be changed.");
  // Picked when the combined stirrup area is strictly above the minimum; an exact tie gets
  // control_adjust.
  both("control_ok", "بزرگتر از حداقل شده و اوکی هستش", "Greater than minimum and OK");
  both("control_adjust", "خاموت و فاصله ها تغییر کنند", "Stirrups and spacing need adjustment");
  // Spacings are rounded down to a multiple of 50 mm, so one below 50 mm ends up as 0.
  both("error_zero_spacing",
       "فاصله خاموت (S) صفر شده است. لطفاً قطر خاموت (ds) را افزایش دهید یا ابعاد تیر (b یا h) را "
       "بزرگتر کنید تا ظرفیت برشی افزایش یابد و این مشکل حل شود.",
       "Stirrup spacing (S) has become zero. Please increase the stirrup diameter (ds) or enlarge "
       "the beam dimensions (b or h) to increase shear capacity and resolve this issue.");
  // X0 is b - (Cover - ds/2) * 2, so b = 200 with Cover = 105 and ds = 10 leaves exactly 0 and no
  // room for a stirrup.
  both("error_no_stirrup_core",
       "پوشش بتن برای خاموت بسته جایی باقی نمی‌گذارد: X0 و Y0 باید بزرگتر از صفر باشند. "
       "پوشش "
       "(Cover) را کم کنید یا ابعاد تیر (b یا h) را بزرگتر کنید.",
       "The cover leaves no room for the closed stirrup: X0 and Y0 must be greater than 0. Reduce "
       "the cover (Cover) or enlarge the beam (b or h).");
  // The units differ between the inputs: Ln is in m and d in mm, so for Ln = 6 the limit on d is
  // 3000 mm.
  both("error_torsion_at_d",
       "پیچش طراحی در فاصله d از تکیه‌گاه (Tu_d) بزرگتر از صفر نیست: عمق مؤثر (d) باید کمتر "
       "از "
       "نصف طول تیر (Ln) و ارتفاع تیر (h) بزرگتر از ضخامت دال (hf) باشد.",
       "The design torsion at d from the support (Tu_d) is not greater than 0: the effective "
       "depth (d) must be less than half the beam length (Ln) and the beam height (h) greater "
       "than the slab thickness (hf).");
}

// The 25 names follow the row order of add_core_to_spacing_rows and must stay equal in number to
// kCoreRows. Names that read alike in both languages are written once; the others go through pick.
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

// Six names in the row order of add_reach_and_steel_rows, matching kTailRows; just the last one
// depends on the language.
QStringList tail_param_names(Language language) {
  return QStringList{"X", "X1", "Al", "Al_min", "n",
                     language == Language::fa ? u("n (رند شده)") : QStringLiteral("n (rounded)")};
}

}  // namespace corvalen::torsion_shear
