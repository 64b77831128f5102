/*
 * Presents a finished ShearCheck as fifteen table rows and registers the texts those rows and
 * their windows look up. Nothing is decided here: flags and values come from the check, and the
 * code only picks wording, formats the substituted numbers and places the notes. The rows refer to
 * their names by index, so their order is tied to the check_param_names list at the end, and the
 * text keys used while building rows must match the keys registered below.
 */
#include "formulas/shear_check_rows.h"

#include "base/number_text.h"
#include "base/result_rows.h"
#include "base/text_pairs.h"

namespace corvalen::formulas {

namespace {

QString verdict(bool ok, const TextsTable& texts, Language language) {
  return texts.text(language, ok ? QStringLiteral("verdict_yes") : QStringLiteral("verdict_no"));
}

// Wraps the shared row builder for UTF-8 literals, which the formulas need for signs such as √ and
// Φ. A row without a note still passes a list holding one empty string.
ResultRow row(int param, const char* formula, QString calculation, const ResultValue& value, const char* unit,
              QString note = {}) {
  return make_row(param, QString::fromUtf8(formula), std::move(calculation), value, QString::fromUtf8(unit),
                  QStringList{std::move(note)});
}

}  // namespace

std::vector<ResultRow> shear_check_rows(const StirrupLayout& in, const ShearCheck& c, const TextsTable& texts,
                                        Language language, const ShearCheckRowStyle& style) {
  // Selects between two placements. The clause for Vs goes on the Vs or the Vn row, and the
  // minimum-steel note on the Av_min/S row or the check below it, so each appears once.
  const bool on_values = style.placement == CheckNotePlacement::on_values;
  const QString clause_vs = QStringLiteral("9-8-4-1-2");
  const QString clause_limit = QStringLiteral("9-8-4-1-3");
  // Uses the style's note language, which may differ from the language of the verdicts.
  const QString min_note = texts.text(style.note_language, c.min_steel_required
                                                               ? QStringLiteral("note_min_steel_required")
                                                               : QStringLiteral("note_min_steel_not_required"));
  // When minimum steel is not required, min_steel_ok is true, so asking verdict() would print a
  // plain yes. The requirement is tested first to show "not applicable" instead.
  const QString min_verdict = c.min_steel_required ? verdict(c.min_steel_ok, texts, language)
                                                   : texts.text(language, QStringLiteral("verdict_not_applicable"));
  const QString S_verdict = verdict(c.S_ok, texts, language);
  const QString Vs_verdict = verdict(c.Vs_ok, texts, language);
  const QString Vu_verdict = verdict(c.Vu_ok, texts, language);
  const QString result = texts.text(language, c.sufficient ? QStringLiteral("warning_sufficient")
                                                           : QStringLiteral("warning_insufficient"));
  // Each row takes the next index: with first_param = 8, Vc gets 8 and the result row gets 22.
  // Adding, removing or moving a row shifts the names of those after it unless the name list
  // changes too.
  int p = style.first_param;
  std::vector<ResultRow> rows;
  rows.push_back(row(p++, "Vc = (1/6) * √fc * b * d",
                     qformat("Vc = (1/6) * √{:.2f} * {:.2f} * {:.2f}", in.fc, in.b, in.d), c.Vc, "kN"));
  rows.push_back(row(p++, "As_v = n * (π * ds² / 4)", qformat("As_v = {:.2f} * (π * {:.2f}² / 4)", in.n, in.ds),
                     c.As_v, "mm²"));
  rows.push_back(row(p++, "Vs = fy * As_v * (d / S)",
                     qformat("Vs = {:.2f} * {:.2f} * ({:.2f} / {:.2f})", in.fy, c.As_v, in.d, in.S), c.Vs, "kN",
                     on_values ? clause_vs : QString()));
  rows.push_back(row(p++, "Vn = Vc + Vs", qformat("Vn = {:.2f} + {:.2f}", c.Vc, c.Vs), c.Vn, "kN",
                     on_values ? QString() : clause_vs));
  rows.push_back(row(p++, "Av_s/S = As_v / S", qformat("Av_s/S = {:.2f} / {:.2f}", c.As_v, in.S), c.Av_s_per_S,
                     "mm"));
  // The substituted formula is printed even when the minimum is not required; the value is then a
  // whole 0 from av_min_value().
  rows.push_back(row(p++, "Av_min/S = max(0.062 * b * √fc / fy, 0.35 * b / fy)",
                     qformat("Av_min/S = max(0.062 * {:.2f} * √{:.2f} / {:.2f}, 0.35 * {:.2f} / {:.2f})", in.b,
                             in.fc, in.fy, in.b, in.fy),
                     c.av_min_value(), "mm", on_values ? min_note : QString()));
  // Without a requirement the right-hand side prints the stored zero, followed by the
  // not-applicable verdict.
  rows.push_back(row(p++, "Av_s/S > Av_min/S ?",
                     qformat("{:.2f} > {:.2f} ? {}", c.Av_s_per_S, c.Av_min_per_S, min_verdict), min_verdict, "",
                     on_values ? QString() : min_note));
  // Shows both branches with their numbers, while the value cell holds the branch that was chosen.
  // value() keeps a governing cap whole and a d/2 or d/4 limit real.
  rows.push_back(row(p++, "اگر Vs <= 2*Vc: min(d/2, 600) وگرنه min(d/4, 300)",
                     qformat("Vs={:.2f} <= 2*Vc={:.2f} ? min({:.2f}, 600) وگرنه min({:.2f}, 300)", c.Vs, 2 * c.Vc,
                             in.d / 2, in.d / 4),
                     c.S_max.value(), "mm", QStringLiteral("9-11-6-5-3")));
  rows.push_back(row(p++, "S <= S_max ?", qformat("{:.2f} <= {:.2f} ? {}", in.S, c.S_max.mm, S_verdict), S_verdict,
                     ""));
  rows.push_back(row(p++, "Vs_max = 0.66 * √fc * b * d",
                     qformat("Vs_max = 0.66 * √{:.2f} * {:.2f} * {:.2f}", in.fc, in.b, in.d), c.Vs_max, "kN",
                     clause_limit));
  rows.push_back(row(p++, "Vs <= Vs_max ?", qformat("{:.2f} <= {:.2f} ? {}", c.Vs, c.Vs_max, Vs_verdict),
                     Vs_verdict, ""));
  // The 0.75 is typed into this text and into the ΦVn row, whereas the check uses kShearPhi.
  // Changing the constant means changing these strings as well.
  rows.push_back(row(p++, "Vu_max = Φ * (Vc + 0.66 * √fc * b * d)",
                     qformat("Vu_max = 0.75 * ({:.2f} + 0.66 * √{:.2f} * {:.2f} * {:.2f})", c.Vc, in.fc, in.b, in.d),
                     c.Vu_max, "kN", clause_limit));
  rows.push_back(row(p++, "Vu <= Vu_max ?", qformat("{:.2f} <= {:.2f} ? {}", c.Vu, c.Vu_max, Vu_verdict),
                     Vu_verdict, ""));
  rows.push_back(row(p++, "ΦVn = 0.75 * Vn", qformat("ΦVn = 0.75 * {:.2f}", c.Vn), c.Phi_Vn, "kN"));
  // The result covers all the checks, not just the printed inequality. A layout with Vu below ΦVn
  // still reads insufficient if, say, S exceeds S_max.
  rows.push_back(row(p++, "چک: Vu <= ΦVn و چک حداقل و چک S و چک Vs و چک Vu",
                     qformat("Vu = {:.2f} <= {:.2f} و چکها: {}", c.Vu, c.Phi_Vn, result), result, ""));
  return rows;
}

void add_shear_check_texts(TextsTable::Map& fa, TextsTable::Map& en) {
  // Each call takes a key, then the Persian text, then the English one, so both languages gain the
  // same keys.
  const TextPairs both{fa, en};
  both("window_title", "محاسبه برش تیر بتنی", "Shear Calculation for Concrete Beam");
  both("tab_inputs", "ورودیها", "Inputs");
  both("calculate_button", "محاسبه", "Calculate");
  both("export_button", "خروجی اکسل", "Export to Excel");
  both("results_label", "نتایج:", "Results:");
  both("warning_sufficient", "مقطع برای برش جوابگو است.", "Section is sufficient for shear.");
  both("warning_insufficient", "مقطع برای برش جوابگو نیست! تجدید نظر کنید.", "Section is insufficient for shear! Revise.");
  both("error_calculation", "خطا در محاسبات: {}", "Calculation Error: {}");
  both("language_label", "زبان:", "Language:");
  both("image_not_found", "تصویر یافت نشد یا خطا در بارگذاری تصویر.", "Image not found or error loading image.");
  both("b_label", "عرض مقطع (b) (mm):", "Section Width (b) (mm):");
  both("d_label", "عمق موثر (d) (mm):", "Effective Depth (d) (mm):");
  both("fc_label", "تنش فشاری بتن (fc) (MPa):", "Concrete Compressive Strength (fc) (MPa):");
  both("fy_label", "تنش تسلیم فولاد (fy) (MPa):", "Steel Yield Strength (fy) (MPa):");
  both("n_label", "تعداد خاموت (n):", "Number of Stirrups (n):");
  both("ds_label", "قطر خاموت (ds) (mm):", "Stirrup Diameter (ds) (mm):");
  both("S_label", "فاصله خاموتها (S) (mm):", "Stirrup Spacing (S) (mm):");
  both("Vu_label", "نیروی برشی (Vu) (kN):", "Shear Force (Vu) (kN):");
  // verdict() and shear_check_rows find these verdict and note entries by key, so a rename must be
  // made in both places.
  both("verdict_yes", "بله", "Yes");
  both("verdict_no", "خیر", "No");
  both("verdict_not_applicable", "N/A", "N/A");
  both("note_min_steel_required", "طبق بند 9-11-5-2-1 (اگر موارد جدول 9-11-2 باشد، کنترل لازم نیست.)",
       "According to clause 9-11-5-2-1 (if cases in table 9-11-2, control not needed).");
  both("note_min_steel_not_required", "کنترل لازم نیست زیرا Vu <= 0.5 * Φ * Vc",
       "Control not needed since Vu <= 0.5 * Φ * Vc");
  both.list("table_headers", QStringList{"پارامتر", "فرمول", "محاسبه", "مقدار", "واحد", "ارجاع/نکته"},
            QStringList{"Parameter", "Formula", "Calculation", "Value", "Unit", "Reference/Note"});
  // Identical in both languages, so each language is listed under its own name whichever one is
  // active.
  both.list("language_combo", QStringList{"فارسی", "English"}, QStringList{"فارسی", "English"});
  // Fifteen names in the order the rows are pushed; both lists must keep the same length and
  // order.
  both.list("check_param_names",
            QStringList{"Vc", "As_v", "Vs", "Vn", "Av_s/S", "Av_min/S", "چک حداقل آرماتور", "S_max", "چک S",
                        "Vs_max", "چک Vs", "Vu_max", "چک Vu", "ΦVn", "نتیجه"},
            QStringList{"Vc", "As_v", "Vs", "Vn", "Av_s/S", "Av_min/S", "Min Reinf Check", "S_max", "S Check",
                        "Vs_max", "Vs Check", "Vu_max", "Vu Check", "ΦVn", "Result"});
}

}  // namespace corvalen::formulas
