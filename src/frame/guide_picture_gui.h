#pragma once

#include <QString>

namespace corvalen {

class GuidePicture;

// The preferred box of a guide picture: it is scaled to fit keeping its proportions.
inline constexpr int kGuidePictureWidth = 350;
inline constexpr int kGuidePictureHeight = 250;

// Shows the picture <folder_path>/Guide-Pic/<file_name> of the data folder, scaled to fit the
// guide-picture box, or `not_found` in its place when it cannot be loaded.
void show_guide_picture(GuidePicture* label, const QString& folder_path, const QString& file_name,
                        const QString& not_found);

}  // namespace corvalen
