#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include "base/texts_table.h"
#include "support/qt_printers.h"

namespace corvalen::testing {

// A key with its Persian and English texts.
struct TextCase {
  const char* key;
  const char* fa;
  const char* en;
};

// Both languages carry the same keys, and each case reads as given in each language.
inline void expect_texts(const TextsTable& t, std::initializer_list<TextCase> cases) {
  EXPECT_TRUE(t.unmatched_keys().isEmpty()) << t.unmatched_keys().join(", ").toStdString();
  for (const TextCase& c : cases) {
    EXPECT_EQ(t.text(Language::fa, QString::fromLatin1(c.key)), QString::fromUtf8(c.fa)) << c.key;
    EXPECT_EQ(t.text(Language::en, QString::fromLatin1(c.key)), QString::fromUtf8(c.en)) << c.key;
  }
}

}  // namespace corvalen::testing
