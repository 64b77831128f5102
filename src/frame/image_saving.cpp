/*
 * Writes a drawing to disk and turns a failed write into one message in the user's language.
 * write_image_file() checks the extension first, then hands the path to plot::write_image(), and
 * puts whichever reason applies into the general "could not save" text. The texts come from one
 * table that is built on first use and shared by the save dialog and the messages.
 */
#include "frame/image_saving.h"

#include <QFileInfo>

#include "base/text_pairs.h"
#include "frame/frame_texts.h"
#include "plot/image_file.h"

namespace corvalen {

namespace {

constexpr int kLongestPath = 120;  // characters of a path echoed in a message

// A long path keeps its end, where the folder and the name are.
QString readable_path(const QString& path) {
  // A path of 121 characters becomes the ellipsis plus its last 119, which is 120 in all.
  return path.size() <= kLongestPath ? path : QStringLiteral("…") + path.right(kLongestPath - 1);
}

}  // namespace

const TextsTable& image_saving_texts() {
  static const TextsTable table = texts_of([](const TextPairs& both) {
    both("image_dialog_title", "ذخیره تصویر", "Save Image");
    both("image_filter", "PNG Files (*.png);;JPEG Files (*.jpg)", "PNG Files (*.png);;JPEG Files (*.jpg)");
    both("image_error_title", "خطا", "Error");
    both("image_save_failed", "خطا در ذخیره تصویر: {}", "Could not save the image: {}");
    both("image_no_format", "نام فایل باید به \u200e.png یا \u200e.jpg ختم شود",
         "the file name must end in .png or .jpg");
    both("image_not_written",
         "فایل نوشته نشد؛ پوشه و اجازهٔ نوشتن در آن را بررسی کنید: {}",
         "the file could not be written; check the folder and the permission to write there: {}");
  });
  return table;
}

std::optional<QString> write_image_file(const QImage& image, const QString& path, Language language) {
  const TextsTable& t = image_saving_texts();
  const QString suffix = QFileInfo(path).suffix().toLower();
  QString reason;
  // Checked before writing, so that a name such as "plot" or "plot.bmp" gets advice about the
  // extension rather than about the folder's permissions.
  if (suffix != "png" && suffix != "jpg" && suffix != "jpeg") {
    reason = t.text(language, image_key::no_format);
  } else if (plot::write_image(image, path).ok()) {
    return std::nullopt;
  } else {
    reason = fill_placeholder(t.text(language, image_key::not_written), readable_path(path));
  }
  return fill_placeholder(t.text(language, image_key::save_failed), reason);
}

}  // namespace corvalen
