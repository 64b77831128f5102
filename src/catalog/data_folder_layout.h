#pragma once

#include <QString>
#include <QStringList>

#include "catalog/catalog.h"
#include "base/outcome.h"

namespace corvalen {

// Creates every catalog entry's folder, with its Guide-Pic folder, under the root folder.
// Returns the entry folders (relative to the root) in catalog order, or the folder that failed.
Outcome<QStringList> lay_out_data_folder(const QString& root,
                                         const CatalogFolder& catalog = folder_structure());

}  // namespace corvalen
