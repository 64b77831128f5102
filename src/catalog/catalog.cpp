/*
 * Compares, walks and searches the catalog tree. Both walks are recursive and visit sub-folders
 * before a folder's own programs, which sets the order callers see. Results are copies,
 * independent of the tree they came from.
 */
#include "catalog/catalog.h"

namespace corvalen {

bool CatalogProgram::operator==(const CatalogProgram& other) const {
  return name == other.name && path == other.path && class_name == other.class_name &&
         type == other.type && folder_path == other.folder_path && file_name == other.file_name;
}

const CatalogFolder* CatalogFolder::folder(const QString& folder_name) const {
  // The pointer leads into this folder's own vector, so changing that vector can invalidate it.
  for (const CatalogFolder& child : folders)
    if (child.name == folder_name) return &child;
  return nullptr;
}

bool CatalogFolder::operator==(const CatalogFolder& other) const {
  return name == other.name && folders == other.folders && programs == other.programs;
}

namespace {

void collect_programs(const CatalogFolder& node, std::vector<CatalogProgram>& out) {
  for (const CatalogFolder& child : node.folders) collect_programs(child, out);
  out.insert(out.end(), node.programs.begin(), node.programs.end());
}

// Expects a needle already in lower case. A matching folder is copied whole and still searched, so
// its matches also appear in the flat lists: "wall" gives the folder Wall, then 01-Bearing Wall
// and 02-Shear Wall again beside it. An empty needle matches everything.
void search_in_structure(const CatalogFolder& node, const QString& needle, CatalogFolder& result) {
  for (const CatalogFolder& child : node.folders) {
    if (child.name.toLower().contains(needle)) result.folders.push_back(child);
    search_in_structure(child, needle, result);
  }
  for (const CatalogProgram& program : node.programs)
    if (program.name.toLower().contains(needle)) result.programs.push_back(program);
}

}  // namespace

std::vector<CatalogProgram> catalog_programs(const CatalogFolder& root) {
  std::vector<CatalogProgram> out;
  collect_programs(root, out);
  return out;
}

CatalogFolder search_catalog(const CatalogFolder& root, const QString& text) {
  CatalogFolder result;
  result.name = text;
  search_in_structure(root, text.toLower(), result);
  return result;
}

}  // namespace corvalen
