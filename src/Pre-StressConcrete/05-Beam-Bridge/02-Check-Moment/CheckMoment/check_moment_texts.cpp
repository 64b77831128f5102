/*
 * Supplies the Persian and English wording that the moment check looks up by key. build() fills
 * one map per language through a single helper, so each entry states both wordings together, and
 * texts() builds the table once and hands out the same object afterwards. The order inside several
 * lists matters as much as the words: selector items stand for enum values, and the parameter
 * names are indexed by row.
 */
#include "Pre-StressConcrete/05-Beam-Bridge/02-Check-Moment/CheckMoment/check_moment.h"
#include "base/text_pairs.h"

namespace corvalen::CheckMoment {

namespace {

// The keys are plain strings, so a key renamed here must also be renamed wherever it is looked up,
// such as in rows_of() and control_key(); the compiler will not notice a mismatch.
TextsTable build() {
  TextsTable::Map fa, en;
  const TextPairs both{fa, en};
  both("window_title", "محاسبه لنگر نهایی مقطع پیش\u200cتنیده (ACI و AASHTO)",
       "Prestressed Moment Capacity (ACI & AASHTO)");
  both("tab_inputs", "ورودی\u200cها", "Inputs");
  both("language_label", "زبان / Language:", "Language:");
  both.list("language_combo", {"فارسی", "English"}, {"فارسی", "English"});

  both("standard_label", "آیین\u200cنامه / Standard:", "Standard:");
  // The item order is that of the enum Standard: 0 is ACI 318, 1 is AASHTO LRFD.
  both.list("standard_combo", {"ACI 318", "AASHTO LRFD"}, {"ACI 318", "AASHTO LRFD"});
  both("tendon_label", "نوع تاندون:", "Tendon Type:");
  // Bonded comes first, as in the enum Tendon; swapping the items would make the selection mean
  // the other strength formula.
  both.list("tendon_combo", {"بدون تاندون منفصل (Bonded)", "با تاندون منفصل (Unbonded)"},
            {"Bonded (Without Disconnected)", "Unbonded (With Disconnected)"});
  both("section_label", "نوع مقطع:", "Section Type:");
  // Same order as SectionShape, rectangular and then tee, in both languages.
  both.list("section_combo", {"مستطیلی (Rectangular)", "T شکل (T-Beam)"}, {"Rectangular", "T-Beam"});

  // The bracketed units are those the calculation expects. It converts no input, so a label
  // changed to metres, for example, would need a conversion as well.
  both("Ln_label", "طول دهانه (Ln) [mm]:", "Span Length (Ln) [mm]:");
  both("b_label", "عرض بال/مقطع (b) [mm]:", "Flange/Section Width (b) [mm]:");
  both("bw_label", "عرض جان (bw) [mm]:", "Web Width (bw) [mm]:");
  both("Hf_label", "ضخامت بال (Hf) [mm]:", "Flange Thickness (Hf) [mm]:");
  both("H_label", "ارتفاع کل مقطع (H) [mm]:", "Total Height (H) [mm]:");
  both("n_Strand_label", "تعداد استرندها (n_Strand):", "Number of Strands (n_Strand):");
  both("Asp_i_label", "مساحت هر استرند (Asp_i) [mm²]:", "Area of one Strand (Asp_i) [mm²]:");
  both("dp_label", "عمق موثر استرند (dp) [mm]:", "Strand Effective Depth (dp) [mm]:");
  both("nb_label", "تعداد میلگرد کششی (nb):", "Number of Tension Rebars (nb):");
  both("db_label", "قطر میلگرد کششی (db) [mm]:", "Tension Rebar Diameter (db) [mm]:");
  both("ds_label", "عمق موثر میلگرد کششی (ds) [mm]:", "Tension Rebar Effective Depth (ds) [mm]:");
  both("nb_prime_label", "تعداد میلگرد فشاری (n'b):", "Number of Comp. Rebars (n'b):");
  both("db_prime_label", "قطر میلگرد فشاری (d'b) [mm]:", "Comp. Rebar Diameter (d'b) [mm]:");
  both("ds_prime_label", "عمق موثر میلگرد فشاری (d's) [mm]:", "Comp. Rebar Effective Depth (d's) [mm]:");
  both("fc_label", "مقاومت فشاری بتن (f'c) [MPa]:", "Concrete Strength (f'c) [MPa]:");
  both("fy_label", "تنش تسلیم میلگرد (fy) [MPa]:", "Rebar Yield Strength (fy) [MPa]:");
  both("fpe_label", "تنش موثر اولیه (fse/fpe) [MPa]:", "Effective Prestress (fse/fpe) [MPa]:");
  both("fpu_label", "مقاومت نهایی استرند (fpu) [MPa]:", "Ultimate Strand Strength (fpu) [MPa]:");
  both("fpy_label", "تنش تسلیم استرند (fpy) [MPa]:", "Strand Yield Strength (fpy) [MPa]:");

  both("calculate_button", "محاسبه", "Calculate");
  both("view_section_button", "نمایش مقطع (Section View)", "View Section");
  both("export_button", "خروجی اکسل", "Export to Excel");
  both("export_title", "Save Excel", "Save Excel");
  both("results_label", "نتایج محاسبات:", "Results:");
  // Six headers for the six parts of a row as rows_of() builds it: name, formula, calculation,
  // value, unit and note.
  both.list("table_headers", {"پارامتر", "فرمول", "محاسبه", "مقدار", "واحد", "توضیحات/هشدار"},
            {"Parameter", "Formula", "Calculation", "Value", "Unit", "Notes/Warning"});
  both("error_calculation", "خطا در محاسبات: {}", "Calculation Error: {}");
  both("error_invalid_input", "لطفا تمام ورودی\u200cها را با اعداد مثبت پر کنید.", "Inputs must be positive numbers!");
  both("section_view_title", "نمای مقطع / Section View", "نمای مقطع / Section View");

  // control_key() chooses among these three from c/de; the two behaviour texts after them go into
  // the note cell of the same status row.
  both("status_tension", "کشش کنترل (Tension Controlled)", "Tension Controlled");
  both("status_compression", "فشار کنترل (Compression Controlled)", "Compression Controlled");
  both("status_transition", "ناحیه انتقال (Transition)", "Transition Zone");
  // Equality counts as rectangular, since the T formulas start only when a exceeds Hf. A plain
  // rectangular section also gets this text.
  both("status_rect_behavior", "عملکرد مستطیلی (a <= Hf)", "Rectangular Behavior (a <= Hf)");
  both("status_t_behavior", "عملکرد T شکل واقعی (a > Hf)", "True T-Beam Behavior (a > Hf)");
  // The 0.17 is written out in the text, so it must be edited by hand if the lower bound in the
  // calculation changes.
  both("warning_control1", "Control1 < 0.17. مقدار 0.17 استفاده شد.", "Control1 < 0.17. Used 0.17.");
  both("note_t_section", "محاسبه بر اساس روابط تیر T شکل", "Calculated using T-Beam formulas");
  both("note_unbonded_short", "Unbonded (Ln/H < 35)", "Unbonded (Ln/H < 35)");
  both("note_unbonded_long", "Unbonded (Ln/H > 35)", "Unbonded (Ln/H > 35)");
  both("note_aashto", "روش AASHTO LRFD", "Using AASHTO LRFD");
  both("note_aashto_unbonded",
       "هشدار: روش AASHTO برای Unbonded انتخاب شد ولی فرمول خاصی ارائه نشد. از روش ACI استفاده شد.",
       "Warning: AASHTO Unbonded logic not specified. Using ACI.");

  // Indexed by the enum Row: 21 names in each language, in exactly that order. A name inserted or
  // left out shifts the label of every later row without any error. Index 4 serves both γp and K,
  // because one row shows either of them depending on the standard.
  both.list("param_names",
            {"Asp (مساحت کل استرند)", "As (مساحت کل میلگرد کششی)", "A's (مساحت کل میلگرد فشاری)",
             "Ln/H (نسبت دهانه به عمق)", "γp (ضریب گاما ACI) / K (AASHTO)", "ρp (نسبت استرند)",
             "ρ'p (نسبت میلگرد فشاری)", "ωs (شاخص میلگرد کششی)", "ω's (شاخص میلگرد فشاری)",
             "Control1 (کنترل فشار/کشش)", "fps (تنش در فولاد پیش\u200cتنیده)", "β1 (ضریب بلوک تنش)",
             "a (عمق بلوک تنش مستطیلی)", "a_T (عمق بلوک تنش T)", "de (عمق موثر معادل)",
             "c / C_AASHTO (عمق تار خنثی)", "C/de (نسبت کنترل)", "وضعیت مقطع", "Φ (ضریب کاهش مقاومت)",
             "Mn (لنگر اسمی)", "ΦMn (لنگر نهایی)"},
            {"Asp (Total Strand Area)", "As (Total Tension Rebar Area)", "A's (Total Comp. Rebar Area)",
             "Ln/H (Span/Depth Ratio)", "γp (ACI) / K (AASHTO)", "ρp (Strand Ratio)", "ρ'p (Comp. Rebar Ratio)",
             "ωs (Tension Rebar Index)", "ω's (Comp. Rebar Index)", "Control1 (Compression/Tension Control)",
             "fps (Stress in Prestress Steel)", "β1 (Stress Block Factor)", "a (Rect Stress Block Depth)",
             "a_T (T-Beam Stress Block Depth)", "de (Equivalent Depth)", "c / C_AASHTO (Neutral Axis)",
             "C/de (Control Ratio)", "Section Status", "Φ (Reduction Factor)", "Mn (Nominal Moment)",
             "ΦMn (Ultimate Moment)"});
  // The maps are moved out here, so every entry must be added before this line. Persian goes
  // first, as in the helper.
  return TextsTable(std::move(fa), std::move(en));
}

}  // namespace

// The table is a function-local static: it is built on the first call, even when several threads
// arrive together, and the reference stays valid until the program ends.
const TextsTable& texts() {
  static const TextsTable table = build();
  return table;
}

}  // namespace corvalen::CheckMoment
