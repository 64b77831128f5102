/*
 * Settles the format from the extension and rejects an unsupported one or a null image before it
 * reaches the save call, so neither leaves a file behind.
 */
#include "plot/image_file.h"

#include <QFileInfo>
#include <QPainter>

namespace corvalen::plot {

Outcome<QString> write_image(const QImage& image, const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  const bool png = suffix == "png";
  const bool jpeg = suffix == "jpg" || suffix == "jpeg";
  if (!png && !jpeg)
    return fail(QStringLiteral("Format '%1' is not supported (supported formats: jpeg, jpg, png)")
                    .arg(suffix));
  if (image.isNull()) return fail(QStringLiteral("There is no image to write"));
  QImage out = image;
  if (jpeg && out.hasAlphaChannel()) {
    // JPEG has no transparency: flatten on white, as the figure is seen.
    QImage flat(out.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, out);
    painter.end();
    out = flat;
  }
  // PNG is lossless, so -1 only leaves its compression at Qt's default; JPEG gets 95 of 100 to
  // limit smearing around thin lines and text.
  if (!out.save(path, png ? "PNG" : "JPEG", png ? -1 : 95))
    return fail(QStringLiteral("Could not write '%1'").arg(path));
  return path;
}

}  // namespace corvalen::plot
