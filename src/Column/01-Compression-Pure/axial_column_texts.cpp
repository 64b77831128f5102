#include "Column/01-Compression-Pure/axial_column_texts.h"

#include "base/number_text.h"

namespace corvalen::axial_column {

void add_shared_texts(const TextPairs& both) {
  both("tab_inputs", "ورودی\u200cها", "Inputs");
  both("calculate_button", "محاسبه", "Calculate");
  both("export_button", "خروجی اکسل", "Export to Excel");
  both("results_label", "نتایج:", "Results:");
  both("language_label", "زبان:", "Language:");
  both.list("language_combo", {QString::fromUtf8("فارسی"), QStringLiteral("English")},
            {QString::fromUtf8("فارسی"), QStringLiteral("English")});
  both("error_calculation", "خطا در محاسبات: {}", "Calculation Error: {}");
  both.list("table_headers",
            {QString::fromUtf8("پارامتر"), QString::fromUtf8("فرمول"), QString::fromUtf8("محاسبه"),
             QString::fromUtf8("مقدار"), QString::fromUtf8("واحد"), QString::fromUtf8("ارجاع"),
             QString::fromUtf8("پیام")},
            {"Parameter", "Formula", "Calculation", "Value", "Unit", "Reference", "Message"});
  both("fc_label", "fc (مقاومت فشاری بتن MPa):", "fc (Concrete Compressive Strength MPa):");
  both("fy_label", "fy (مقاومت تسلیم آرماتور MPa):", "fy (Rebar Yield Strength MPa):");
  both("column_type_label", "نوع ستون:", "Column Type:");
  both.list("column_type_combo", {QString::fromUtf8("خاموت تنگ (Tied)"), QString::fromUtf8("دورپیچ (Spiral)")},
            {"Tied", "Spiral"});
}

QString factor_calculation(const TextsTable& texts, Language language, formulas::ColumnType type, double factor) {
  const int index = type == formulas::ColumnType::tied ? 0 : 1;
  return qformat("{} = {:.2f}", texts.list(language, QStringLiteral("column_type_combo")).value(index), factor);
}

}  // namespace corvalen::axial_column
