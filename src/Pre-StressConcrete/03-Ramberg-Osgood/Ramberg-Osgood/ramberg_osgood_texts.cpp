/*
 * Holds the wording of the strand stress-strain window in Persian and English. own_texts pairs
 * both languages under each key, and texts() turns the pairs into one table that the window hands
 * to its calculator. The keys are plain strings also written out where they are used, such as
 * group_general in the card layout and plot_button in the views, so renaming one here means
 * renaming it there too.
 */
#include "Pre-StressConcrete/03-Ramberg-Osgood/Ramberg-Osgood/ramberg_osgood.h"
#include "Pre-StressConcrete/card_frame_common.h"

namespace corvalen::RambergOsgood {

namespace {

// Each call gives the key, then the Persian text, then the English one; swapping the last two
// would show the wrong language.
void own_texts(const TextPairs& both) {
  both("window_title", "محاسبه تنش-کرنش فولاد (Ramberg-Osgood)", "Steel Stress-Strain Calculator (Ramberg-Osgood)");
  both("tab_inputs", "ورودی\u200cها و تنظیمات", "Inputs & Settings");
  both("group_general", "مشخصات عمومی (General)", "General Properties");
  both("group_lr", "پارامترهای Low Relaxation (LR) - کاهش تنش کم", "Low Relaxation (LR) Parameters");
  both("group_sr", "پارامترهای Stress-Relieved (SR) - تنش\u200cزدایی شده", "Stress-Relieved (SR) Parameters");
  both("fpu_label", "مقاومت نهایی (fpu) [MPa]:", "Ultimate Strength (fpu) [MPa]:");
  both("Ep_label", "مدول الاستیسیته (Ep) [MPa]:", "Elastic Modulus (Ep) [MPa]:");
  both("A_label", "پارامتر A:", "Parameter A:");
  both("B_label", "پارامتر B:", "Parameter B:");
  both("C_label", "پارامتر C:", "Parameter C:");
  both("calculate_button", "محاسبه و نمایش جدول", "Calculate & Show Table");
  both("plot_button", "ترسیم نمودارها", "Draw Charts");
  both("export_button", "خروجی اکسل", "Export to Excel");
  both("results_label", "جدول نتایج:", "Results Table:");
  // Both lists run in the same column order, so a column keeps its meaning when the language
  // changes.
  both.list("table_headers",
            {"کرنش (ε)", "تنش LR (MPa)", "قدر مطلق خطا LR (%)", "تنش SR (MPa)", "قدر مطلق خطا SR (%)"},
            {"Strain (ε)", "Stress LR (MPa)", "Absolute Error LR (%)", "Stress SR (MPa)", "Absolute Error SR (%)"});
  both("chart_window_title", "نمودارها", "Charts");
  both("chart_stress_title", "نمودار تنش-کرنش (Stress-Strain)", "Stress-Strain Diagram");
  both("chart_error_title", "نمودار قدر مطلق درصد خطا (Absolute Error-Strain)", "Absolute Error-Strain Diagram");
  both("chart_strain_axis", "کرنش (Strain) [mm/mm]", "Strain [mm/mm]");
  both("chart_stress_axis", "تنش (Stress) [MPa]", "Stress [MPa]");
  both("chart_error_axis", "قدر مطلق درصد خطا (Absolute Error) [%]", "Absolute Error [%]");
}

}  // namespace

const TextsTable& texts() {
  // Built on the first call and kept until the program ends, so references to it stay valid.
  static const TextsTable table = card_frame::texts_table(own_texts);
  return table;
}

}  // namespace corvalen::RambergOsgood
