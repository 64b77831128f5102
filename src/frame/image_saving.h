#pragma once

#include <QImage>
#include <QString>
#include <optional>

#include "base/language.h"
#include "base/texts_table.h"

// Saving a painted drawing as a PNG or JPEG file: the texts of the save dialog and of its failure
// message in both languages, and the write itself, which says why nothing was written.
namespace corvalen {

namespace image_key {
inline const QString dialog_title = QStringLiteral("image_dialog_title");  // "Save Image"
inline const QString filter = QStringLiteral("image_filter");              // "PNG Files (*.png);;JPEG Files (*.jpg)"
inline const QString error_title = QStringLiteral("image_error_title");    // "Error"
inline const QString save_failed = QStringLiteral("image_save_failed");    // "Could not save the image: {}"
inline const QString no_format = QStringLiteral("image_no_format");        // the name names no image format
inline const QString not_written = QStringLiteral("image_not_written");    // the file could not be written
}  // namespace image_key

const TextsTable& image_saving_texts();

// Writes `image` to `path` in the format its extension names (.png, .jpg or .jpeg, any case).
// Nothing on success; otherwise the whole message to show, in `language`, with the reason.
std::optional<QString> write_image_file(const QImage& image, const QString& path, Language language);

}  // namespace corvalen
