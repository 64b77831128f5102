/*
 * Shows the wall section in a dialog with buttons for full screen and for saving the picture. The
 * dialog creates the view, and the view calls paint_wall_section with its current size.
 */
#include "Wall/01-Bearing-Wall/BearingWall/wall_section_dialog_gui.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "frame/fullscreen_toggle_gui.h"

namespace corvalen::BearingWall {

WallSectionView::WallSectionView(const View& view, Language language, QWidget* parent)
    : FixedValuesView([view, language](QPainter& p, QSize size) { paint_wall_section(p, size, view, language); },
                      {800, 400}, parent) {}

WallSectionDialog::WallSectionDialog(QWidget* owner, const View& view, Language language)
    : PaintedViewDialog(owner, language, texts().text(language, QStringLiteral("wall_section_title")),
                        new WallSectionView(view, language), QSize(900, 500)) {
  // This stretch and the one after the buttons keep them centred.
  controls()->addStretch();
  fullscreen_ = add_button(texts().text(language, QStringLiteral("fullscreen_button")));
  connect(fullscreen_, &QPushButton::clicked, this, [this] { toggle_fullscreen(); });
  connect(add_button(texts().text(language, QStringLiteral("save_image"))), &QPushButton::clicked, this,
          [this] { save_image(); });
  controls()->addStretch();
  fit_to_screen();
}

void WallSectionDialog::toggle_fullscreen() {
  const TextsTable& t = texts();
  // The namespace is spelled out because the member of the same name hides the free function.
  corvalen::toggle_fullscreen(this, fullscreen_, t.text(language(), QStringLiteral("fullscreen_button")),
                              t.text(language(), QStringLiteral("exit_fullscreen_button")));
}

}  // namespace corvalen::BearingWall
