#include "Beam/anchorage_texts.h"

#include <QStringList>

#include "frame/frame_texts.h"

namespace corvalen::anchorage {

namespace {

TextsTable::Map shared_fa() {
  return {
      {"table_headers", QStringList{QString::fromUtf8("پارامتر"), QString::fromUtf8("فرمول"),
                                    QString::fromUtf8("محاسبه"), QString::fromUtf8("مقدار"),
                                    QString::fromUtf8("واحد"), QString::fromUtf8("ارجاع"),
                                    QString::fromUtf8("پیام")}},
      {"fy_label", QString::fromUtf8("fy (مقاومت تسلیم آرماتور MPa):")},
      {"db_label", QString::fromUtf8("db (قطر میلگرد mm):")},
      {"fc_label", QString::fromUtf8("fc (مقاومت فشاری بتن MPa):")},
  };
}

TextsTable::Map shared_en() {
  return {
      {"table_headers", QStringList{"Parameter", "Formula", "Calculation", "Value", "Unit", "Reference",
                                    "Message"}},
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

QString calculation_error(Language language, const QString& description) {
  return fill_placeholder(frame_texts().text(language, "error_calculation"), description);
}

}  // namespace corvalen::anchorage
