/*
 * Shows the painted footing section in a dialog with a button that saves it as an image. The
 * view's paint function holds its own copy of the design values, so later painting does not depend
 * on the caller's object.
 */
#include "Fundation/01-Wall-Footings/WallFoothing/footing_dialog_gui.h"

#include <QPushButton>

namespace corvalen::WallFoothing {

FootingView::FootingView(const View& view, QWidget* parent)
    : FixedValuesView([view](QPainter& p, QSize size) { paint_footing_section(p, size, view); }, {800, 600}, parent) {}

FootingDialog::FootingDialog(QWidget* owner, const View& view, Language language)
    : PaintedViewDialog(owner, language, texts().text(language, QStringLiteral("footing_view_title")),
                        new FootingView(view), QSize(900, 700)) {
  connect(add_button(texts().text(language, QStringLiteral("save_image"))), &QPushButton::clicked, this,
          [this] { save_image(); });
  fit_to_screen();
}

}  // namespace corvalen::WallFoothing
