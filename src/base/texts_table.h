#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <variant>

#include "base/language.h"

namespace corvalen {

// A window's visible texts: per language, a map from key to a text or a list of texts.
// Both languages carry the same keys (checked for every calculator by one test).
class TextsTable {
 public:
  using Entry = std::variant<QString, QStringList>;
  using Map = std::map<QString, Entry>;

  TextsTable() = default;
  TextsTable(Map fa, Map en) : fa_(std::move(fa)), en_(std::move(en)) {}

  const Map& map(Language language) const { return language == Language::fa ? fa_ : en_; }
  bool contains(Language language, const QString& key) const { return map(language).count(key) > 0; }

  // The text of a key; a missing key or a list reads as the key itself, so a slip shows on screen.
  QString text(Language language, const QString& key) const;
  // The list of a key; a single text reads as a one-item list, a missing key as an empty list.
  QStringList list(Language language, const QString& key) const;

  // Keys present in one language and not in the other (empty when the table is sound).
  QStringList unmatched_keys() const;

 private:
  Map fa_;
  Map en_;
};

}  // namespace corvalen
