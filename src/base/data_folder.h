#pragma once

#include <QString>

namespace corvalen {

// The application's data folder: the folder of the running executable, where the build lays out
// the calculator folder tree (Beam/..., Column/..., each with its Guide-Pic pictures).
QString app_data_folder();
// Tests and tools may point the data folder elsewhere; an empty path restores the default.
void set_app_data_folder(const QString& path);

// A file given relative to a calculator's own folder (its catalog folder path).
QString resource_path(const QString& folder_path, const QString& relative_path);

}  // namespace corvalen
