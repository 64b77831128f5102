#pragma once

#include "catalog/catalog.h"
#include "catalog/window_registry_gui.h"

namespace corvalen {

// The factory of the window type a catalog entry opens, or nullptr when its calculator is not built.
const WindowFactory* find_program_window(const CatalogProgram& program);

}  // namespace corvalen
