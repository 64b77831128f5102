#pragma once

#include <QString>
#include <utility>

#include "catalog/catalog.h"

namespace corvalen {

// The catalog entry (folder path, file name) under which an entry's window type is registered.
// Most entries are registered under themselves; an entry that opens another entry's calculator
// is looked up under that entry, so the shared window type registers once.
std::pair<QString, QString> window_key(const CatalogProgram& program);

}  // namespace corvalen
