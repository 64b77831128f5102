#pragma once

#include <initializer_list>

#include "base/texts_table.h"

namespace corvalen {

// One language's texts put together from parts that several calculators share: every key of
// every part, a later part's text winning over an earlier one's (so a calculator lists its own
// texts last).
inline TextsTable::Map joined_texts(std::initializer_list<TextsTable::Map> parts) {
  TextsTable::Map out;
  for (const TextsTable::Map& part : parts)
    for (const auto& [key, entry] : part) out.insert_or_assign(key, entry);
  return out;
}

}  // namespace corvalen
