/*
 * Holds the Persian and English wording of the strand relaxation window, its headers and its range
 * errors. own_texts lists the pairs, and texts() builds the table from them once. The calculation
 * looks up its error messages and headers here by key, and the window uses the same table for its
 * calculator. The chart windows take nothing from it, since their texts are English literals in
 * the chart code.
 */
#include "Pre-StressConcrete/04-Relaxation-of-Prestressing-Steel/StrandRelaxationCalculator/strand_relaxation_calculator.h"
#include "Pre-StressConcrete/card_frame_common.h"

namespace corvalen::StrandRelaxationCalculator {

namespace {

// The Persian text comes before the English one in each call.
void own_texts(const TextPairs& both) {
  both("window_title", "محاسبه وادادگی استرندها (Creep/Relaxation)", "Strand Creep and Relaxation Calculator");
  both("tab_inputs", "ورودی\u200cها و تنظیمات", "Inputs & Settings");
  both("group_general", "مشخصات عمومی استرند و زمان", "Strand and Time Properties");
  both("fpy_label", "تنش جاری شدن (fpy) [MPa]:", "Yield Strength (fpy) [MPa]:");
  both("E_label", "مدول الاستیسیته (E) [MPa]:", "Elastic Modulus (E) [MPa]:");
  both("ratio_label", "ضریب تنش اولیه (fpi/fpy):", "Initial Stress Ratio (fpi/fpy):");
  both("duration_label", "مدت بررسی (سال):", "Study Duration (Years):");
  both("calculate_button", "محاسبه و نمایش جدول", "Calculate & Show Table");
  both("plot_lr_button", "ترسیم نمودارهای Low-Relaxation", "Draw Low-Relaxation Charts");
  both("plot_sr_button", "ترسیم نمودارهای Stress-Relieved", "Draw Stress-Relieved Charts");
  both("plot_comparison_button", "ترسیم نمودارهای مقایسه LR و SR", "Draw LR and SR Comparison Charts");
  both("export_button", "خروجی اکسل", "Export to Excel");
  both("results_label", "جدول نتایج وادادگی:", "Relaxation Results Table:");
  // The three range errors belong to the checks at the start of calculate, which looks them up by
  // these keys.
  both("error_duration", "مدت بررسی باید یک عدد صحیح و مثبت باشد.", "Study duration must be a positive integer.");
  both("error_ratio", "ضریب تنش اولیه باید بین 0 تا 1 باشد.", "Initial stress ratio must be between 0 and 1.");
  // The 10000 is written out in both texts, so it has to be changed together with
  // kMaxDurationYears.
  both("error_duration_limit", "مدت بررسی باید حداکثر 10000 سال باشد.",
       "Study duration must be at most 10000 years.");
  // Eight columns, low-relaxation before stress-relieved in each pair; table and export_sheet fill
  // their cells by position, so a header moved here would sit over the wrong values.
  both.list("table_headers",
            {"سال", "زمان (ساعت)", "تنش Low-Relaxation (fp) [MPa]", "تنش Stress-Relieved (fp) [MPa]",
             "مدول موثر Low-Relaxation (Ep,eff) [MPa]", "مدول موثر Stress-Relieved (Ep,eff) [MPa]",
             "نسبت Low-Relaxation (Ep,eff/E)", "نسبت Stress-Relieved (Ep,eff/E)"},
            {"Year", "Time (Hours)", "Low-Relaxation Stress (fp) [MPa]", "Stress-Relieved Stress (fp) [MPa]",
             "Low-Relaxation Effective Modulus (Ep,eff) [MPa]", "Stress-Relieved Effective Modulus (Ep,eff) [MPa]",
             "Low-Relaxation Ratio (Ep,eff/E)", "Stress-Relieved Ratio (Ep,eff/E)"});
}

}  // namespace

const TextsTable& texts() {
  // A function-local static is initialised once, even if several threads make the first call
  // together.
  static const TextsTable table = card_frame::texts_table(own_texts);
  return table;
}

}  // namespace corvalen::StrandRelaxationCalculator
