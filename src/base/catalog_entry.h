#pragma once

namespace corvalen {

// Where a calculator stands in the catalog: its folder path (below the data folder, '/' between
// names, as its resource files lie) and its file name within that folder. A window file writes its
// entry once and hands it both to its declaration and to the window registry.
struct CatalogEntry {
  const char* folder_path;
  const char* file_name;
};

}  // namespace corvalen
