#pragma once

#include <QComboBox>
#include <QMainWindow>

// Walking a calculator window through the languages it offers.
namespace corvalen::testing {

// Every language a window offers: its language list's items, or the one it starts in.
inline int language_count(QMainWindow& window) {
  auto* combo = window.findChild<QComboBox*>(QStringLiteral("language_combo"));
  return combo ? combo->count() : 1;
}

inline void choose_language(QMainWindow& window, int index) {
  if (auto* combo = window.findChild<QComboBox*>(QStringLiteral("language_combo"))) combo->setCurrentIndex(index);
}

}  // namespace corvalen::testing
