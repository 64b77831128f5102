/*
 * Makes the folders on disk that the catalog's programs expect.
 */
#include "catalog/data_folder_layout.h"

#include <QDir>

namespace corvalen {

Outcome<QStringList> lay_out_data_folder(const QString& root, const CatalogFolder& catalog) {
  QStringList folders;
  for (const CatalogProgram& program : catalog_programs(catalog)) {
    // Programs can share a folder: the three in TShape yield one entry.
    if (folders.contains(program.folder_path)) continue;
    const QString guide = QDir(root).filePath(program.folder_path + "/Guide-Pic");
    // mkpath also creates missing parents and succeeds on an existing folder, so the layout can be
    // repeated. A failure leaves the earlier folders in place.
    if (!QDir().mkpath(guide)) return fail(QStringLiteral("Cannot create folder: ") + guide);
    folders << program.folder_path;
  }
  return folders;
}

}  // namespace corvalen
