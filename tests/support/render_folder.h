#pragma once

#include <QApplication>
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

// While it lives, windows lay out right to left, as the launcher shows every calculator; the
// application's direction before it comes back at its end.
class LauncherDirection {
 public:
  LauncherDirection() : before_(QApplication::layoutDirection()) { QApplication::setLayoutDirection(Qt::RightToLeft); }
  ~LauncherDirection() { QApplication::setLayoutDirection(before_); }
  LauncherDirection(const LauncherDirection&) = delete;
  LauncherDirection& operator=(const LauncherDirection&) = delete;

 private:
  Qt::LayoutDirection before_;
};

}  // namespace corvalen::testing
