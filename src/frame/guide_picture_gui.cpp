#include "frame/guide_picture_gui.h"

#include <QLabel>
#include <QPixmap>

#include "base/data_folder.h"

namespace corvalen {

void show_guide_picture(QLabel* label, const QString& folder_path, const QString& file_name,
                        const QString& not_found) {
  const QPixmap picture(resource_path(folder_path, QStringLiteral("Guide-Pic/") + file_name));
  if (picture.isNull()) {
    label->setPixmap(QPixmap());
    label->setText(not_found);
    return;
  }
  label->setPixmap(
      picture.scaled(kGuidePictureWidth, kGuidePictureHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

}  // namespace corvalen
