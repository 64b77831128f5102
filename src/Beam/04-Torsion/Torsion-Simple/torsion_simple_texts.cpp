/*
 * Holds the Persian and English wording for the torsion check: labels, headers, row names,
 * messages and the refusal text. add_texts registers the pairs and asks param_names for one list
 * per language, and texts() gives access to the table. check and rows look the entries up by key,
 * and the row names are matched by position.
 */
#include "Beam/04-Torsion/Torsion-Simple/torsion_simple.h"
#include "base/text_pairs.h"

namespace corvalen::TorsionSimple {

namespace {
QString u(const char* text) { return QString::fromUtf8(text); }

// Builds the names for one language so that the shared symbols are written once and only the
// translated entries go through `pick`. The 26 entries follow the Row enum; inserting a row there
// without a name here would shift the names after it.
QStringList param_names(Language language) {
  const bool fa = language == Language::fa;
  // A language other than fa gets the English wording.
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

void add_texts(const TextPairs& both) {
  both("window_title", "محاسبه پیچش تیر بتنی", "Concrete Beam Torsion Calculation");
  both("b_label", "عرض مقطع (b) (mm):", "Section Width (b) (mm):");
  both("h_label", "ارتفاع مقطع (h) (mm):", "Section Height (h) (mm):");
  both("S_label", "فاصله خاموتها (S) (mm):", "Stirrup Spacing (S) (mm):");
  both("fyt_label", "تنش تسلیم خاموت (fyt) (MPa):", "Stirrup Yield Strength (fyt) (MPa):");
  both("Cover_label", "کاور بتن (Cover) (mm):", "Concrete Cover (Cover) (mm):");
  both("ds_label", "قطر خاموت (ds) (mm):", "Stirrup Diameter (ds) (mm):");
  both("fy_label", "تنش تسلیم آرماتور طولی (fy) (MPa):", "Longitudinal Yield Strength (fy) (MPa):");
  both("fc_label", "تنش فشاری بتن (fc) (MPa):", "Concrete Compressive Strength (fc) (MPa):");
  both("db_label", "قطر میلگرد طولی (db) (mm):", "Longitudinal Bar Diameter (db) (mm):");
  both("n_label", "تعداد میلگرد طولی (n):", "Number of Longitudinal Bars (n):");
  both("Tu_label", "پیچش مورد نیاز (Tu) (kN.m):", "Required Torsion (Tu) (kN.m):");
  both("d_label", "عمق مقطع (d) (mm):", "Section Depth (d) (mm):");
  both("Vu_label", "برش موجود (Vu) (kN):", "Existing Shear (Vu) (kN):");
  // Seven columns, because reference and message are separate here.
  both.list("table_headers", {"پارامتر", "فرمول", "محاسبه", "مقدار", "واحد", "ارجاع", "پیام"},
            {"Parameter", "Formula", "Calculation", "Value", "Unit", "Reference", "Message"});
  both.list("param_names", param_names(Language::fa), param_names(Language::en));
  // Each check has a pass and a fail text chosen by its flag. The limits on fyt and fy are strict,
  // so exactly 420 gets the fail text, while √fc equal to 8.3 still passes.
  both("warning_fc", "√fc <= 8.3 برقرار است.", "√fc <= 8.3 is satisfied.");
  both("warning_fc_fail", "√fc > 8.3! هشدار.", "√fc > 8.3! Warning.");
  both("warning_fyt", "fyt < 420 برقرار است.", "fyt < 420 is satisfied.");
  both("warning_fyt_fail", "fyt >= 420! هشدار.", "fyt >= 420! Warning.");
  both("warning_fy", "fy < 420 برقرار است.", "fy < 420 is satisfied.");
  both("warning_fy_fail", "fy >= 420! هشدار.", "fy >= 420! Warning.");
  // Has no counterpart for the opposite case, where rows uses an empty string.
  both("warning_no_design", "نیازی به طراحی برای پیچش نیست.", "No design needed for torsion.");
  both("stress_check_pass", "قابل قبول", "Acceptable");
  both("stress_check_fail", "غیر قابل قبول", "Unacceptable");
  // Shown in place of the table when check refuses the section, so it names the inputs the user
  // can change. Adjacent literals join into one string, so the spaces inside the quotes matter.
  both("error_no_stirrup_core",
       "پوشش بتن برای خاموت بسته جایی باقی نمی‌گذارد: X0 و Y0 باید بزرگتر از صفر باشند. کاور "
       "بتن "
       "(Cover) را کم کنید یا ابعاد مقطع (b یا h) را بزرگتر کنید.",
       "The cover leaves no room for the closed stirrup: X0 and Y0 must be greater than 0. Reduce "
       "the concrete cover (Cover) or enlarge the section (b or h).");
}

}  // namespace

// Returns a reference, so callers such as rows can keep it for a whole pass without copying the
// table.
const TextsTable& texts() { return texts_once<&add_texts>(); }

}  // namespace corvalen::TorsionSimple
