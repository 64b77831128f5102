#include "catalog/window_key.h"

namespace corvalen {

namespace {

struct Alias {
  const char* folder_path;
  const char* file_name;
  const char* target_folder_path;
  const char* target_file_name;
};

// The complete shear check of one place is the station shear check, opened from its own card.
constexpr Alias aliases[] = {
    {"Beam/03-Shear Beam", "ShearBeamCompleteOnePlace", "Beam/03-Shear Beam/Shear-Beam Station",
     "ShearBeamStation"},
};

}  // namespace

std::pair<QString, QString> window_key(const CatalogProgram& program) {
  for (const Alias& alias : aliases)
    if (program.folder_path == QLatin1String(alias.folder_path) &&
        program.file_name == QLatin1String(alias.file_name))
      return {QString::fromUtf8(alias.target_folder_path), QString::fromUtf8(alias.target_file_name)};
  return {program.folder_path, program.file_name};
}

}  // namespace corvalen
