#pragma once

#include <QString>
#include <QStringList>

#include "base/texts_table.h"
#include "support/fuzz_draw.h"

namespace corvalen::fuzzing {

// One of a factor list's items (its factor follows the last colon, the same in either language).
inline void draw_factor_item(Draw& d, const TextsTable& texts, QString& field, const char* list) {
  const QStringList items = texts.list(Language::en, QString::fromLatin1(list));
  int chosen = 0;
  d.option(chosen, static_cast<int>(items.size()));
  field = items.value(chosen);
}

inline QString first_factor_item(const TextsTable& texts, const char* list) {
  return texts.list(Language::en, QString::fromLatin1(list)).value(0);
}

}  // namespace corvalen::fuzzing
