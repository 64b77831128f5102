/*
 * Keeps one program-wide map from folder path and file name to window factory. Registration writes
 * to it, lookups point into it, and the scoped class swaps an entry and puts it back. The map has
 * no lock.
 */
#include "catalog/window_registry_gui.h"

#include <map>
#include <utility>

namespace corvalen {

namespace {
using Key = std::pair<QString, QString>;
// A local static, because CORVALEN_REGISTER_WINDOW registers during static initialization, when a
// global map in this file might not be constructed yet.
std::map<Key, WindowFactory>& registry() {
  static std::map<Key, WindowFactory> factories;
  return factories;
}
}  // namespace

void register_window(const QString& folder_path, const QString& file_name, WindowFactory factory) {
  // A second registration under the same key replaces the first.
  registry()[{folder_path, file_name}] = std::move(factory);
}

void register_window(const CatalogEntry& entry, WindowFactory factory) {
  register_window(QString::fromUtf8(entry.folder_path), QString::fromUtf8(entry.file_name), std::move(factory));
}

const WindowFactory* find_window(const QString& folder_path, const QString& file_name) {
  auto it = registry().find({folder_path, file_name});
  // The pointer survives other registrations, as map nodes do not move, but not the erasing of its
  // entry.
  return it == registry().end() ? nullptr : &it->second;
}

std::vector<WindowRegistration> registered_windows() {
  std::vector<WindowRegistration> out;
  out.reserve(registry().size());
  for (const auto& [key, factory] : registry()) out.push_back({key.first, key.second, factory});
  return out;
}

ScopedWindowRegistration::ScopedWindowRegistration(QString folder_path, QString file_name,
                                                   WindowFactory factory)
    : folder_path_(std::move(folder_path)), file_name_(std::move(file_name)) {
  // The old factory is copied before registering, which overwrites the very object this pointer
  // leads to.
  if (const WindowFactory* old = find_window(folder_path_, file_name_)) {
    had_previous_ = true;
    previous_ = *old;
  }
  register_window(folder_path_, file_name_, std::move(factory));
}

ScopedWindowRegistration::~ScopedWindowRegistration() {
  // Without a previous factory the key is erased, so find_window gives nullptr again rather than
  // an empty function.
  if (had_previous_)
    registry()[{folder_path_, file_name_}] = previous_;
  else
    registry().erase({folder_path_, file_name_});
}

}  // namespace corvalen
