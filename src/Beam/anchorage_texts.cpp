#include "Beam/anchorage_texts.h"

#include <QStringList>

namespace corvalen::anchorage {

namespace {

TextsTable::Map shared_fa() {
  return {
      {"tab_inputs", QString::fromUtf8("ورودیها")},
      {"calculate_button", QString::fromUtf8("محاسبه")},
      {"export_button", QString::fromUtf8("خروجی اکسل")},
      {"results_label", QString::fromUtf8("نتایج:")},
      {"table_headers", QStringList{QString::fromUtf8("پارامتر"), QString::fromUtf8("فرمول"),
                                    QString::fromUtf8("محاسبه"), QString::fromUtf8("مقدار"),
                                    QString::fromUtf8("واحد"), QString::fromUtf8("ارجاع"),
                                    QString::fromUtf8("پیام")}},
      {"error_calculation", QString::fromUtf8("خطا در محاسبات: {}")},
      {"language_label", QString::fromUtf8("زبان:")},
      {"language_combo", QStringList{QString::fromUtf8("فارسی"), QStringLiteral("English")}},
      {"fy_label", QString::fromUtf8("fy (مقاومت تسلیم آرماتور MPa):")},
      {"db_label", QString::fromUtf8("db (قطر میلگرد mm):")},
      {"fc_label", QString::fromUtf8("fc (مقاومت فشاری بتن MPa):")},
  };
}

TextsTable::Map shared_en() {
  return {
      {"tab_inputs", QStringLiteral("Inputs")},
      {"calculate_button", QStringLiteral("Calculate")},
      {"export_button", QStringLiteral("Export to Excel")},
      {"results_label", QStringLiteral("Results:")},
      {"table_headers", QStringList{"Parameter", "Formula", "Calculation", "Value", "Unit", "Reference",
                                    "Message"}},
      {"error_calculation", QStringLiteral("Calculation Error: {}")},
      {"language_label", QStringLiteral("Language:")},
      {"language_combo", QStringList{QString::fromUtf8("فارسی"), QStringLiteral("English")}},
      {"fy_label", QStringLiteral("fy (Rebar Yield Strength MPa):")},
      {"db_label", QStringLiteral("db (Rebar Diameter mm):")},
      {"fc_label", QStringLiteral("fc (Concrete Compressive Strength MPa):")},
  };
}

TextsTable::Map merged(TextsTable::Map own, TextsTable::Map shared) {
  own.merge(shared);  // keys already in `own` stay
  return own;
}

}  // namespace

TextsTable anchorage_texts(TextsTable::Map fa, TextsTable::Map en) {
  return TextsTable(merged(std::move(fa), shared_fa()), merged(std::move(en), shared_en()));
}

QString calculation_error(const TextsTable& texts, Language language, const QString& description) {
  QString text = texts.text(language, "error_calculation");
  const int at = text.indexOf(QLatin1String("{}"));
  return at < 0 ? text : text.replace(at, 2, description);
}

}  // namespace corvalen::anchorage
