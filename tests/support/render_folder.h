#pragma once

#include <QDir>
#include <QString>

// Where tests that render windows and figures to PNG keep the images for a look: the folder named by
// CORVALEN_RENDER_DIR (created when missing), or an empty text when it is unset.
namespace corvalen::testing {

inline QString render_folder() {
  const QString folder = qEnvironmentVariable("CORVALEN_RENDER_DIR");
  if (!folder.isEmpty()) QDir().mkpath(folder);
  return folder;
}

inline constexpr const char* kRenderSkipNote = "set CORVALEN_RENDER_DIR to render";

}  // namespace corvalen::testing
