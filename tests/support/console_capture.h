#pragma once

#include <QStringList>

#include "base/console.h"

namespace corvalen::testing {

// Collects the console diagnostics written while it lives, instead of standard error.
class ConsoleCapture {
 public:
  ConsoleCapture() : previous_(set_console_sink([this](const QString& line) { lines << line; })) {}
  ~ConsoleCapture() { set_console_sink(std::move(previous_)); }
  ConsoleCapture(const ConsoleCapture&) = delete;
  ConsoleCapture& operator=(const ConsoleCapture&) = delete;

  QStringList lines;

 private:
  ConsoleSink previous_;
};

}  // namespace corvalen::testing
