#pragma once

#include <QString>
#include <QStringList>
#include <initializer_list>

// Short spellings for the UTF-8 literals of a calculator's texts table.
namespace corvalen::texts_literals {

inline QString u(const char* text) { return QString::fromUtf8(text); }

inline QStringList ul(std::initializer_list<const char*> items) {
  QStringList out;
  for (const char* item : items) out << QString::fromUtf8(item);
  return out;
}

}  // namespace corvalen::texts_literals
