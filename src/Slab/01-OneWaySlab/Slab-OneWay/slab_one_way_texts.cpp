/*
 * Builds the Persian and English wording of the one-way slab calculator: labels, option lists,
 * messages, dialog captions and the names of the result rows. texts() is the way in: its first
 * call has fill() put every entry into a table, and later calls return that same table. The row
 * names form two lists, one per span type, both opening with loads_names() and closing with
 * temperature_names(), with the bending and shear names between them. A row's name goes with its
 * position, so the Persian and English lists must keep the same length and order.
 */
#include "Slab/01-OneWaySlab/Slab-OneWay/slab_one_way.h"
#include "Slab/slab_window_texts.h"
#include "base/text_pairs.h"
#include "base/texts_literals.h"

namespace corvalen::SlabOneWay {

namespace {

using texts_literals::ul;

// The three critical sections of two spans: the English and Persian suffixes of their row names.
struct SectionNames {
  const char* en;
  const char* fa;
};
// Each section adds nine names to the two-span list, in this order, so adding or dropping one also
// changes the 49 rows the window sets aside.
constexpr SectionNames kSections[] = {
    {"Negative_External", "منفی_خارجی"}, {"Positive_Mid", "مثبت_وسط"}, {"Negative_Internal", "منفی_داخلی"}};

// The five names that close both row lists. Symbols such as Ash_min stay the same in Persian and
// only the words are translated; a name added to one branch needs its partner at the same place in
// the other.
QStringList temperature_names(bool english) {
  return english ? ul({"Ash_min", "S_Thermal", "S_ThMax", "Final S_Thermal", "Temperature Reinforcement"})
                 : ul({"Ash_min", "S_Thermal", "S_ThMax", "S_Thermal نهایی", "آرماتور حرارتی"});
}

// The five names that open both row lists.
QStringList loads_names(bool english) {
  return english ? ul({"h_min", "Thickness Check", "Wsw", "Wd", "Wu"})
                 : ul({"h_min", "کنترل ضخامت", "Wsw", "Wd", "Wu"});
}

// Gives 28 names: 5 for thickness and loads, 18 for bending and shear, 5 for temperature steel.
QStringList one_span_names(bool english) {
  QStringList names = loads_names(english);
  if (english)
    names << ul({"Mu", "Vu", "Mn", "β", "As", "As_min", "As_max", "As Check", "S_bar", "S_min", "S_max",
                 "Final S_bar", "Main Reinforcement", "λs", "ρw", "Vc", "Vc_max", "Shear Check"});
  else
    names << ul({"Mu", "Vu", "Mn", "β", "As", "As_min", "As_max", "کنترل As", "S_bar", "S_min", "S_max",
                 "S_bar نهایی", "آرماتور اصلی", "λs", "ρw", "Vc", "Vc_max", "کنترل برش"});
  return names << temperature_names(english);
}

// Gives 49 names: 5 for thickness and loads, 7 for moments, shears and β, 3 × 9 for the critical
// sections, 5 for the shear check and 5 for temperature steel. The window's kTwoSpanRows repeats
// this total and has to change with it.
QStringList two_span_names(bool english) {
  QStringList names = loads_names(english);
  if (english)
    names << ul({"Mu_Negative_External (Left Support)", "Mu_Positive_Midspan", "Mu_Negative_Internal (Middle Support)",
                 "Vu (Interior Face of External Support)", "Vu_d (at distance d from External Support)",
                 "Vu_Midspan", "β"});
  else
    names << ul({"Mu_منفی_خارجی (تکیه\u200cگاه چپ)", "Mu_مثبت_وسط_دهانه", "Mu_منفی_داخلی (تکیه\u200cگاه میانی)",
                 "Vu (وجه داخلی تکیه\u200cگاه خارجی)", "Vu_d (در فاصله d از تکیه\u200cگاه خارجی)", "Vu_وسط_دهانه",
                 "β"});
  // As_min, As_max, S_min and S_max get no section suffix, so each occurs three times in the list.
  // A row can therefore be told apart by its position, not by its name alone.
  for (const SectionNames& s : kSections) {
    const QString x = QString::fromUtf8(english ? s.en : s.fa);
    if (english)
      names << "As_" + x << "As_min" << "As_max" << "As Check_" + x << "S_bar_" + x << "S_min" << "S_max"
            << "Final S_bar_" + x << "Main Reinf_" + x;
    else
      names << "As_" + x << "As_min" << "As_max" << QString::fromUtf8("کنترل As_") + x << "S_bar_" + x << "S_min"
            << "S_max" << QString::fromUtf8("S_bar نهایی_") + x << QString::fromUtf8("آرماتور اصلی_") + x;
  }
  // The shear names stand outside the loop because the slab has one shear check, made on Vu_d, and
  // not one per section.
  if (english)
    names << ul({"λs", "ρw (Max)", "Vc", "Vc_max", "Shear Check (based on Vu_d)"});
  else
    names << ul({"λs", "ρw (حداکثر)", "Vc", "Vc_max", "کنترل برش (بر اساس Vu_d)"});
  return names << temperature_names(english);
}

// Each call passes the key, then the Persian text, then the English one; swapping the last two
// would show each language in place of the other.
void fill(const TextPairs& both) {
  both("window_title", "طراحی دال یک طرفه", "One-Way Slab Design");
  both("tab_inputs", "ورودی\u200cها", "Inputs");

  // The label keys are the input keys of the window with "_label" added, so renaming an input
  // there means renaming its label here.
  both("h_label", "ضخامت دال (h) (mm):", "Slab Thickness (h) (mm):");
  both("fy_label", "تنش تسلیم فولاد (fy) (MPa):", "Steel Yield Strength (fy) (MPa):");
  both("ln_label", "طول دهانه (Ln) (mm):", "Span Length (Ln) (mm):");
  both("support_type_label", "نوع تکیه\u200cگاه:", "Support Type:");
  both("fc_label", "تنش فشاری بتن (fc) (MPa):", "Concrete Compressive Strength (fc) (MPa):");
  both("rho_c_label", "وزن مخصوص بتن (ρc) (kg/m³):", "Concrete Density (ρc) (kg/m³):");
  both("wsus_d_label", "بار مرده اضافه (Wsus_D) (kg/m²):", "Additional Dead Load (Wsus_D) (kg/m²):");
  both("wl_label", "بار زنده (WL) (kg/m²):", "Live Load (WL) (kg/m²):");
  both("span_type_label", "نوع دهانه برای لنگر و برش:", "Span Type for Moment and Shear:");
  both("d_label", "ضخامت موثر (d) (mm):", "Effective Depth (d) (mm):");
  both("db_label", "قطر آرماتور اصلی (db) (mm):", "Main Rebar Diameter (db) (mm):");
  both("ds_label", "قطر آرماتور حرارتی (ds) (mm):", "Temperature Rebar Diameter (ds) (mm):");
  both("cc_label", "پوشش بتن (Cc) (mm):", "Concrete Cover (Cc) (mm):");
  both("es_label", "مدول الاستیسیته فولاد (Es) (MPa):", "Steel Modulus of Elasticity (Es) (MPa):");

  // Both languages list the choices in the same order, so an index means the same support
  // whichever language is shown.
  both.list("support_types", ul({"تکیه\u200cگاه ساده", "انتهای ممتد", "دو انتهای ممتد", "طره"}),
            ul({"Simple Support", "One End Continuous", "Both Ends Continuous", "Cantilever"}));
  both.list("span_types", ul({"دهانه ۲ سر مفصل ساده", "دال با ۲ دهانه (۳ تکیه\u200cگاه)"}),
            ul({"Span with 2 Hinged Ends", "Slab with 2 Spans (3 Supports)"}));

  slab_texts::add_result_view_texts(both);
  both("error_invalid_input", "ورودی\u200cها باید اعداد مثبت باشند!", "Inputs must be positive numbers!");
  // The {} is a placeholder for the details of the failure and must be kept in both languages.
  both("error_calculation", "خطا در محاسبات: {}", "Calculation Error: {}");
  both("error_d_beyond_midspan", "عمق موثر d نباید از نصف دهانه (Ln/2) بیشتر باشد",
       "The effective depth d must not exceed half the span (Ln/2)");
  both("language_label", "زبان:", "Language:");
  // Each language puts itself first, so index 0 is the language on display and index 1 the one to
  // switch to; an index here does not stand for a fixed language.
  both.list("language_combo", ul({"فارسی", "English"}), ul({"English", "فارسی"}));
  both("image_not_found", "تصویر یافت نشد یا خطا در بارگذاری تصویر.", "Image not found or error loading image.");

  both("thickness_ok", "ضخامت کافی است", "Thickness is sufficient");
  both("thickness_not_ok", "ضخامت کافی نیست، افزایش دهید", "Thickness is insufficient, increase it");
  both("as_ok", "As مناسب است", "As is appropriate");
  both("as_not_ok", "As > As_max، هشدار", "As > As_max, warning");
  both("shear_ok", "برش کافی، بدون نیاز به آرماتور برشی", "Shear is sufficient, no shear reinforcement needed");
  both("shear_not_ok", "Vu > Φ Vc, ضخامت دال را افزایش دهید", "Vu > Φ Vc, increase slab thickness");
  both("larger_bar", "میلگرد با قطر بزرگ\u200cتر لازم است (فاصله < S_min)", "Larger bar needed (spacing < S_min)");

  // The drawings' dialogs (titles and controls).
  both("slab_dialog_title", "نمایش دال", "Slab View");
  both("shear_dialog_title", "دیاگرام برش", "Shear Diagram");
  both("show_main", "نمایش آرماتور اصلی", "Show Main Reinf");
  both("show_temp", "نمایش آرماتور حرارتی", "Show Temp Reinf");
  both("show_dims", "نمایش ابعاد", "Show Dimensions");
  both("full_screen", "تمام صفحه", "Full Screen");
  both("save_image", "ذخیره تصویر", "Save Image");

  // The argument false asks for the Persian names, which come first here as in the other entries.
  both.list("param_names_one_span", one_span_names(false), one_span_names(true));
  both.list("param_names_two_spans", two_span_names(false), two_span_names(true));
}

}  // namespace

const TextsTable& texts() {
  // A function-local static is built on the first call, and the language guarantees that this
  // happens once even if several threads call together.
  static const TextsTable table = texts_of(fill);
  return table;
}

}  // namespace corvalen::SlabOneWay
