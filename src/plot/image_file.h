#pragma once

#include <QImage>
#include <QString>

#include "base/outcome.h"

namespace corvalen::plot {

// Writes an image in the format its file name's extension names (.png, .jpg or .jpeg, any case).
// Returns the path written, or a Failure describing why nothing was written.
Outcome<QString> write_image(const QImage& image, const QString& path);

}  // namespace corvalen::plot
