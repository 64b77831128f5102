/*
 * Loads a guide picture from the data folder and gives the label either the scaled picture or a
 * text.
 */
#include "frame/guide_picture_gui.h"

#include <QPixmap>

#include "base/data_folder.h"
#include "frame/fitting_widgets_gui.h"

namespace corvalen {

void show_guide_picture(GuidePicture* label, const QString& folder_path, const QString& file_name,
                        const QString& not_found) {
  const QPixmap picture(resource_path(folder_path, QStringLiteral("Guide-Pic/") + file_name));
  if (picture.isNull()) {
    label->set_missing_text(not_found);
    return;
  }
  // Smaller pictures are enlarged too: 175 x 100 becomes 350 x 200.
  label->set_picture(
      picture.scaled(kGuidePictureWidth, kGuidePictureHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

}  // namespace corvalen
