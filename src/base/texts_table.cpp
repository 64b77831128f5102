/*
 * Looks up texts by language and key, with a fallback for a missing key or an entry of the other
 * kind.
 */
#include "base/texts_table.h"

namespace corvalen {

QString TextsTable::text(Language language, const QString& key) const {
  const Map& m = map(language);
  auto it = m.find(key);
  if (it == m.end()) return key;
  if (const QString* s = std::get_if<QString>(&it->second)) return *s;
  return key;
}

QStringList TextsTable::list(Language language, const QString& key) const {
  const Map& m = map(language);
  auto it = m.find(key);
  if (it == m.end()) return {};
  if (const QStringList* l = std::get_if<QStringList>(&it->second)) return *l;
  // Entry holds either a QString or a QStringList, so std::get cannot throw here.
  return {std::get<QString>(it->second)};
}

QStringList TextsTable::unmatched_keys() const {
  QStringList out;
  // Only keys are compared: a text in one language and a list in the other still match.
  for (const auto& [key, value] : fa_)
    if (!en_.count(key)) out << key;
  for (const auto& [key, value] : en_)
    if (!fa_.count(key)) out << key;
  return out;
}

}  // namespace corvalen
