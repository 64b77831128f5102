/*
 * Builds the part of the results table that the shear-check calculators have in common, along with
 * its texts and row names. The comparisons are already decided in ShearCheck; the code here turns
 * their flags into words and prints the numbers behind them. RowStyle shifts the rows to their
 * place in the caller's table and decides which rows carry certain notes. The order of CheckRow
 * ties the rows to the names from check_param_names.
 */
#include "Beam/03-Shear-Beam/shear_check_rows.h"

#include "base/number_text.h"

namespace corvalen::shear_check {

using formulas::ShearCheck;
using formulas::StirrupLayout;

namespace {

// Looks the word up in the caller's table, which therefore needs the keys that add_check_texts
// registers.
QString verdict(bool ok, const TextsTable& texts, Language language) {
  return texts.text(language, ok ? QStringLiteral("verdict_yes") : QStringLiteral("verdict_no"));
}

}  // namespace

void add_check_rows(RowBuilder& add, const StirrupLayout& in, const ShearCheck& c, const TextsTable& texts,
                    Language language, const RowStyle& style) {
  const bool on_values = style.placement == NotePlacement::on_values;
  const QString clause_vs = QStringLiteral("9-8-4-1-2");
  const QString clause_limit = QStringLiteral("9-8-4-1-3");
  // The note has its own language setting, so it can differ from the language of the verdicts in
  // the same table.
  const QString min_note =
      texts.text(style.note_language, c.min_steel_required ? QStringLiteral("note_min_steel_required")
                                                           : QStringLiteral("note_min_steel_not_required"));
  // When minimum steel is not required the verdict is the not-applicable text, whatever
  // min_steel_ok holds; the row still shows both ratios.
  const QString min_verdict = c.min_steel_required ? verdict(c.min_steel_ok, texts, language)
                                                   : texts.text(language, QStringLiteral("verdict_not_applicable"));
  const QString S_verdict = verdict(c.S_ok, texts, language);
  const QString Vs_verdict = verdict(c.Vs_ok, texts, language);
  const QString Vu_verdict = verdict(c.Vu_ok, texts, language);
  const QString result_text = texts.text(
      language, c.sufficient ? QStringLiteral("warning_sufficient") : QStringLiteral("warning_insufficient"));
  // CheckRow starts at 0, so adding first_row gives the row's place in the caller's table: with
  // first_row = 2, Vn (3) becomes row 5.
  const int first = style.first_row;
  auto row = [&](CheckRow r, const char* formula, QString calculation, const ResultValue& value, const char* unit,
                 QString note = {}) {
    add(first + r, QString::fromUtf8(formula), std::move(calculation), value, QString::fromUtf8(unit),
        QStringList{std::move(note)});
  };
  row(Vc, "Vc = (1/6) * √fc * b * d", qformat("Vc = (1/6) * √{:.2f} * {:.2f} * {:.2f}", in.fc, in.b, in.d), c.Vc, "kN");
  row(As_v, "As_v = n * (π * ds² / 4)", qformat("As_v = {:.2f} * (π * {:.2f}² / 4)", in.n, in.ds), c.As_v, "mm²");
  // The clause appears once, either here or on the Vn row, depending on the placement.
  row(Vs, "Vs = fy * As_v * (d / S)", qformat("Vs = {:.2f} * {:.2f} * ({:.2f} / {:.2f})", in.fy, c.As_v, in.d, in.S),
      c.Vs, "kN", on_values ? clause_vs : QString());
  row(Vn, "Vn = Vc + Vs", qformat("Vn = {:.2f} + {:.2f}", c.Vc, c.Vs), c.Vn, "kN", on_values ? QString() : clause_vs);
  row(Av_s_per_S, "Av_s/S = As_v / S", qformat("Av_s/S = {:.2f} / {:.2f}", c.As_v, in.S), c.Av_s_per_S, "mm");
  // The larger of two ratios governs. With b = 300, fc = 25 and fy = 400 they are 0.062 * 300 * 5
  // / 400 = 0.2325 and 0.35 * 300 / 400 = 0.2625, so 0.2625 mm applies; the first takes over once
  // √fc exceeds 0.35 / 0.062, about 5.65.
  row(Av_min_per_S, "Av_min/S = max(0.062 * b * √fc / fy, 0.35 * b / fy)",
      qformat("Av_min/S = max(0.062 * {:.2f} * √{:.2f} / {:.2f}, 0.35 * {:.2f} / {:.2f})", in.b, in.fc, in.fy, in.b,
              in.fy),
      c.av_min_value(), "mm", on_values ? min_note : QString());
  // The minimum-steel note sits on this row or on the Av_min/S row above, never on both.
  row(min_steel_check, "Av_s/S > Av_min/S ?",
      qformat("{:.2f} > {:.2f} ? {}", c.Av_s_per_S, c.Av_min_per_S, min_verdict), min_verdict, "",
      on_values ? QString() : min_note);
  // Both candidate limits are printed next to the condition, and the value column holds the chosen
  // one. For d = 450 the candidates are min(225, 600) = 225 and min(112.5, 300) = 112.5, so a high
  // Vs halves the permitted spacing.
  row(S_max, "اگر Vs <= 2*Vc: min(d/2, 600) وگرنه min(d/4, 300)",
      qformat("Vs={:.2f} <= 2*Vc={:.2f} ? min({:.2f}, 600) وگرنه min({:.2f}, 300)", c.Vs, 2 * c.Vc, in.d / 2, in.d / 4),
      c.S_max.value(), "mm", QStringLiteral("9-11-6-5-3"));
  row(S_check, "S <= S_max ?", qformat("{:.2f} <= {:.2f} ? {}", in.S, c.S_max.mm, S_verdict), S_verdict, "");
  row(Vs_max, "Vs_max = 0.66 * √fc * b * d", qformat("Vs_max = 0.66 * √{:.2f} * {:.2f} * {:.2f}", in.fc, in.b, in.d),
      c.Vs_max, "kN", clause_limit);
  row(Vs_check, "Vs <= Vs_max ?", qformat("{:.2f} <= {:.2f} ? {}", c.Vs, c.Vs_max, Vs_verdict), Vs_verdict, "");
  // Vc is printed as a number already found, while the 0.66 term is written out with its inputs;
  // 0.75 is the Φ of the formula column.
  row(Vu_max, "Vu_max = Φ * (Vc + 0.66 * √fc * b * d)",
      qformat("Vu_max = 0.75 * ({:.2f} + 0.66 * √{:.2f} * {:.2f} * {:.2f})", c.Vc, in.fc, in.b, in.d), c.Vu_max, "kN",
      clause_limit);
  row(Vu_check, "Vu <= Vu_max ?", qformat("{:.2f} <= {:.2f} ? {}", c.Vu, c.Vu_max, Vu_verdict), Vu_verdict, "");
  row(Phi_Vn, "ΦVn = 0.75 * Vn", qformat("ΦVn = 0.75 * {:.2f}", c.Vn), c.Phi_Vn, "kN");
  // The text shows only the Vu and ΦVn numbers, but the message follows the combined flag
  // `sufficient`. It can therefore report failure even when Vu <= ΦVn, if another check did not
  // pass.
  row(result, "چک: Vu <= ΦVn و چک حداقل و چک S و چک Vs و چک Vu",
      qformat("Vu = {:.2f} <= {:.2f} و چکها: {}", c.Vu, c.Phi_Vn, result_text), result_text, "");
}

// Registers no param_names: those come from check_param_names as a plain list, which a caller can
// join with names for rows of its own.
void add_check_texts(const TextPairs& both) {
  both("window_title", "محاسبه برش تیر بتنی", "Shear Calculation for Concrete Beam");
  both("warning_sufficient", "مقطع برای برش جوابگو است.", "Section is sufficient for shear.");
  both("warning_insufficient", "مقطع برای برش جوابگو نیست! تجدید نظر کنید.",
       "Section is insufficient for shear! Revise.");
  both("b_label", "عرض مقطع (b) (mm):", "Section Width (b) (mm):");
  both("d_label", "عمق موثر (d) (mm):", "Effective Depth (d) (mm):");
  both("fc_label", "تنش فشاری بتن (fc) (MPa):", "Concrete Compressive Strength (fc) (MPa):");
  both("fy_label", "تنش تسلیم فولاد (fy) (MPa):", "Steel Yield Strength (fy) (MPa):");
  both("n_label", "تعداد خاموت (n):", "Number of Stirrups (n):");
  both("ds_label", "قطر خاموت (ds) (mm):", "Stirrup Diameter (ds) (mm):");
  both("S_label", "فاصله خاموتها (S) (mm):", "Stirrup Spacing (S) (mm):");
  both("Vu_label", "نیروی برشی (Vu) (kN):", "Shear Force (Vu) (kN):");
  // The verdict words are also inserted into the calculation texts after the question mark, so
  // they need to read well there.
  both("verdict_yes", "بله", "Yes");
  both("verdict_no", "خیر", "No");
  both("verdict_not_applicable", "N/A", "N/A");
  both("note_min_steel_required", "طبق بند 9-11-5-2-1 (اگر موارد جدول 9-11-2 باشد، کنترل لازم نیست.)",
       "According to clause 9-11-5-2-1 (if cases in table 9-11-2, control not needed).");
  both("note_min_steel_not_required", "کنترل لازم نیست زیرا Vu <= 0.5 * Φ * Vc",
       "Control not needed since Vu <= 0.5 * Φ * Vc");
  both.list("table_headers", QStringList{"پارامتر", "فرمول", "محاسبه", "مقدار", "واحد", "ارجاع/نکته"},
            QStringList{"Parameter", "Formula", "Calculation", "Value", "Unit", "Reference/Note"});
}

// Fifteen names in CheckRow order for either language. A row added to the enum needs a name at the
// same position in both lists, or the later rows get the wrong names.
QStringList check_param_names(Language language) {
  if (language == Language::fa)
    return {"Vc",     "As_v",  "Vs",     "Vn",    "Av_s/S", "Av_min/S", "چک حداقل آرماتور", "S_max", "چک S",
            "Vs_max", "چک Vs", "Vu_max", "چک Vu", "ΦVn",    "نتیجه"};
  return {"Vc",      "As_v",   "Vs",       "Vn",     "Av_s/S",   "Av_min/S", "Min Reinf Check", "S_max",
          "S Check", "Vs_max", "Vs Check", "Vu_max", "Vu Check", "ΦVn",      "Result"};
}

}  // namespace corvalen::shear_check
