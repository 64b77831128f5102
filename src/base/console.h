#pragma once

#include <QString>
#include <functional>

namespace corvalen {

// Diagnostic lines for the console (standard error), such as a lookup that fell back to a
// default. The sink is a seam: tests install their own to read the lines.
using ConsoleSink = std::function<void(const QString& line)>;

void write_console_line(const QString& line);

// Installs `sink` (an empty one restores standard error) and returns the sink it replaced.
ConsoleSink set_console_sink(ConsoleSink sink);

}  // namespace corvalen
