/*
 * Supplies the Persian and English wording for the stirrup design: input labels, buttons, check
 * messages, table headers and row names. One registration function pairs both languages under a
 * key, and texts() hands out the resulting table. The row builder and the window both read from
 * it, so keys and list order are shared with them.
 */
#include "Beam/03-Shear-Beam/Shear-Beam-Station/ShearBeamStationPinnedSupport/stirrup_design.h"
#include "base/text_pairs.h"

namespace corvalen::ShearBeamStationPinnedSupport {

namespace {

// Arguments run key, Persian, English. Swapping the last two would still compile and would show
// the wrong language.
void add_texts(const TextPairs& both) {
  both("window_title", "محاسبه برش تیر بتنی", "Concrete Beam Shear Calculation");
  both("Wd_label", "بار مرده (Wd) (kN/m):", "Dead Load (Wd) (kN/m):");
  both("WL_label", "بار زنده (WL) (kN/m):", "Live Load (WL) (kN/m):");
  both("Ln_label", "طول دهانه (Ln) (m):", "Span Length (Ln) (m):");
  both("d_label", "عمق موثر (d) (mm):", "Effective Depth (d) (mm):");
  both("bw_label", "عرض مقطع (bw) (mm):", "Section Width (bw) (mm):");
  both("fc_label", "تنش فشاری بتن (fc) (MPa):", "Concrete Compressive Strength (fc) (MPa):");
  both("n_label", "تعداد خاموت (n):", "Number of Stirrups (n):");
  both("ds_label", "قطر خاموت (ds) (mm):", "Stirrup Diameter (ds) (mm):");
  both("fyt_label", "تنش تسلیم خاموت (fyt) (MPa):", "Stirrup Yield Strength (fyt) (MPa):");
  both("plot_button", "ترسیم دیاگرام برش", "Plot Shear Diagram");
  both("reinforcement_button", "نمایش نواحی طراحی آرماتور برشی مقطع تیر", "Display Shear Reinforcement Areas");
  // From here the messages come in pass and fail pairs, and design_rows picks one key of each pair
  // from a flag of the design.
  both("warning_need_stirrups", "نیاز به خاموت حداقل وجود دارد.", "Minimum stirrups are needed.");
  both("warning_no_stirrups", "نیاز به خاموت حداقل نیست.", "No minimum stirrups needed.");
  both("warning_vs_max", "Vs <= Vs_max برقرار است.", "Vs <= Vs_max is satisfied.");
  both("warning_vs_max_fail", "Vs > Vs_max! محاسبات بعدی متوقف شد.", "Vs > Vs_max! Subsequent calculations stopped.");
  both("warning_s_max", "S <= S_max برقرار است.", "S <= S_max is satisfied.");
  both("warning_s_max_fail", "S > S_max، S_final = S_max تنظیم شد.", "S > S_max, S_final set to S_max.");
  both("warning_min_steel", "S_rounded <= min(Av_s*fyt / (0.062*sqrt(fc)*bw), Av_s*fyt / (0.35*bw)) برقرار است.",
       "S_rounded <= min(Av_s*fyt / (0.062*sqrt(fc)*bw), Av_s*fyt / (0.35*bw)) is satisfied.");
  both("warning_min_steel_fail",
       "S_rounded > min(Av_s*fyt / (0.062*sqrt(fc)*bw), Av_s*fyt / (0.35*bw)) ! تجدید نظر کنید.",
       "S_rounded > min(Av_s*fyt / (0.062*sqrt(fc)*bw), Av_s*fyt / (0.35*bw)) ! Revise.");
  // These two are notes on the X1 and X2 rows, not check results, so they appear whatever the
  // lengths are.
  both("warning_x1", "ناحیه بحرانی برش", "Critical Shear Area");
  both("warning_x2", "ناحیه غیر بحرانی برای برش", "Non-Critical Shear Area");
  both.list("table_headers", QStringList{"پارامتر", "فرمول", "محاسبه", "مقدار", "واحد", "پیام/نکته"},
            QStringList{"Parameter", "Formula", "Calculation", "Value", "Unit", "Message/Note"});
  // Symbol names read the same in both languages, so they are written once and joined around the
  // translated check names.
  const QStringList same{"Wu", "Vu", "Vu_middle", "Vu_d", "Vc", "Vs", "Vs_max"};
  const QStringList tail{"Av_s", "S", "S_rounded", "S_max"};
  // The order has to follow the order in which design_rows adds its rows: 7 + 2 + 4 + 8 = 21
  // names. An entry added in one language only would shift the later names in that language.
  both.list("param_names",
            same + QStringList{"چک نیاز به خاموت", "چک حداکثر برش"} + tail +
                QStringList{"چک S_max", "S_final", "چک فولاد حداقل", "S_prime", "V's", "Vn", "X2", "X1"},
            same + QStringList{"Stirrups Needed Check", "Max Shear Check"} + tail +
                QStringList{"S_max Check", "S_final", "Min Steel Check", "S_prime", "V's", "Vn", "X2", "X1"});
}

}  // namespace

// add_texts is a template argument, so this namespace gets its own instantiation and does not
// share a table with another calculator.
const TextsTable& texts() { return texts_once<&add_texts>(); }

}  // namespace corvalen::ShearBeamStationPinnedSupport
