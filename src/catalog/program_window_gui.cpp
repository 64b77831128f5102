/*
 * Finds a catalog entry's window factory, going through window_key so that an alias reaches the
 * shared window.
 */
#include "catalog/program_window_gui.h"

#include "catalog/window_key.h"

namespace corvalen {

const WindowFactory* find_program_window(const CatalogProgram& program) {
  const auto [folder_path, file_name] = window_key(program);
  return find_window(folder_path, file_name);
}

}  // namespace corvalen
