#pragma once

#include <QString>
#include <vector>

namespace corvalen {

// One program entry of the catalog: a calculator the launcher can open.
struct CatalogProgram {
  QString name;         // shown on the card and searched
  QString path;         // folder path with '.' for '/', then '.', then the file name (informative)
  QString class_name;   // the window type the entry names
  QString type;         // the kind of program, shown in the card's tooltip
  QString folder_path;  // the calculator's folder below the data folder, '/' between names
  QString file_name;    // the calculator's name within its folder

  bool operator==(const CatalogProgram& other) const;
  bool operator!=(const CatalogProgram& other) const { return !(*this == other); }
};

// A folder of the catalog: its sub-folders (in order, each known by its name), then its programs.
struct CatalogFolder {
  QString name;
  std::vector<CatalogFolder> folders;
  std::vector<CatalogProgram> programs;

  // The sub-folder of that name, or nullptr.
  const CatalogFolder* folder(const QString& folder_name) const;

  bool operator==(const CatalogFolder& other) const;
  bool operator!=(const CatalogFolder& other) const { return !(*this == other); }
};

// The root of the compiled-in catalog (named "root", never shown).
const CatalogFolder& folder_structure();

// Every program entry of the catalog in catalog order (sub-folders first, then a folder's programs).
std::vector<CatalogProgram> catalog_programs(const CatalogFolder& root = folder_structure());

// The search result for a text: every folder whose name holds the text (ignoring letter case), with
// its whole subtree, in pre-order, and every program whose name holds it, in catalog order.
CatalogFolder search_catalog(const CatalogFolder& root, const QString& text);

}  // namespace corvalen
