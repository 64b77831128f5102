#pragma once

#include <QString>
#include <QStringList>
#include <utility>

#include "base/texts_table.h"

namespace corvalen {

// Writes a texts table's entries key by key into its Persian and English maps:
//   TextsTable::Map fa, en;
//   const TextPairs both{fa, en};
//   both("b_label", "عرض مقطع (b) (mm):", "Section Width (b) (mm):");
struct TextPairs {
  TextsTable::Map& fa;
  TextsTable::Map& en;

  void operator()(const char* key, const char* persian, const char* english) const {
    fa[QString::fromUtf8(key)] = QString::fromUtf8(persian);
    en[QString::fromUtf8(key)] = QString::fromUtf8(english);
  }
  // A key defined as a QString constant (the frame's own keys).
  void operator()(const QString& key, const char* persian, const char* english) const {
    fa[key] = QString::fromUtf8(persian);
    en[key] = QString::fromUtf8(english);
  }
  void list(const char* key, QStringList persian, QStringList english) const {
    fa[QString::fromUtf8(key)] = std::move(persian);
    en[QString::fromUtf8(key)] = std::move(english);
  }
};

// A texts table written pair by pair by one or more fills, in order (a later text of a key wins):
//   texts_of([](const TextPairs& both) { both("key", ...); })
//   texts_of(add_window_texts, add_fields)
template <class... Fill>
TextsTable texts_of(Fill&&... fills) {
  TextsTable::Map fa, en;
  const TextPairs both{fa, en};
  (fills(both), ...);
  return TextsTable(std::move(fa), std::move(en));
}

// The texts table `Add` writes, built once for the program's life. A calculator's texts file:
//   void add_texts(const TextPairs& both) { both("window_title", "...", "..."); ... }
//   const TextsTable& texts() { return texts_once<&add_texts>(); }
template <void (*Add)(const TextPairs&)>
const TextsTable& texts_once() {
  static const TextsTable table = texts_of(Add);
  return table;
}

}  // namespace corvalen
