#pragma once

#include <QMainWindow>
#include <QString>
#include <functional>
#include <vector>

#include "base/catalog_entry.h"

namespace corvalen {

// Builds a calculator window with no arguments; the caller owns it.
using WindowFactory = std::function<QMainWindow*()>;

// Window types are found by catalog entry (folder path and file name), never by class name.
void register_window(const QString& folder_path, const QString& file_name, WindowFactory factory);
void register_window(const CatalogEntry& entry, WindowFactory factory);
// The factory of an entry, or nullptr when its calculator is not built.
const WindowFactory* find_window(const QString& folder_path, const QString& file_name);

// Every registered window, ordered by folder path and file name (for tests that walk them all).
struct WindowRegistration {
  QString folder_path;
  QString file_name;
  WindowFactory factory;
};
std::vector<WindowRegistration> registered_windows();

// Registers a window for a test and restores what was there when it goes out of scope.
class ScopedWindowRegistration {
 public:
  ScopedWindowRegistration(QString folder_path, QString file_name, WindowFactory factory);
  ~ScopedWindowRegistration();
  ScopedWindowRegistration(const ScopedWindowRegistration&) = delete;
  ScopedWindowRegistration& operator=(const ScopedWindowRegistration&) = delete;

 private:
  QString folder_path_;
  QString file_name_;
  bool had_previous_ = false;
  WindowFactory previous_;
};

}  // namespace corvalen

// Inside a calculator's namespace, in its window file, with the entry its declaration uses:
//   const CatalogEntry kEntry{"Beam/02-Mn-Simple", "Moment-Simple"};
//   CORVALEN_REGISTER_WINDOW(kEntry, MnCalcGUI)
#define CORVALEN_REGISTER_WINDOW(entry, WindowType)                                                 \
  namespace {                                                                                       \
  const bool registered_##WindowType = [] {                                                         \
    ::corvalen::register_window(entry, [] { return static_cast<QMainWindow*>(new WindowType()); }); \
    return true;                                                                                    \
  }();                                                                                              \
  }
