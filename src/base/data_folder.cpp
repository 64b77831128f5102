/*
 * Resolves resource paths against the data folder: the override if one is set, else the
 * executable's folder. The override is read on each call, so changing it affects later lookups but
 * not paths already returned.
 */
#include "base/data_folder.h"

#include <QCoreApplication>
#include <QDir>

namespace corvalen {

namespace {
QString& override_folder() {
  static QString folder;
  return folder;
}
}  // namespace

QString app_data_folder() {
  if (!override_folder().isEmpty()) return override_folder();
  return QCoreApplication::applicationDirPath();
}

void set_app_data_folder(const QString& path) { override_folder() = path; }

QString resource_path(const QString& folder_path, const QString& relative_path) {
  return QDir::cleanPath(QDir(app_data_folder()).filePath(folder_path + "/" + relative_path));
}

}  // namespace corvalen
