/*
 * Sends diagnostic lines to the installed sink, or to standard error when there is none. The sink
 * lives in a function-local static, so it exists from its first use.
 */
#include "base/console.h"

#include <cstdio>
#include <utility>

namespace corvalen {

namespace {

ConsoleSink& current_sink() {
  static ConsoleSink sink;
  return sink;
}

}  // namespace

void write_console_line(const QString& line) {
  if (const ConsoleSink& sink = current_sink()) {
    sink(line);
    return;
  }
  std::fprintf(stderr, "%s\n", line.toUtf8().constData());
}

ConsoleSink set_console_sink(ConsoleSink sink) { return std::exchange(current_sink(), std::move(sink)); }

}  // namespace corvalen
