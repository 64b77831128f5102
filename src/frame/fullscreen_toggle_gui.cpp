/*
 * Switches a window between full screen and normal, going by the caller's flag or by the window's
 * own state. In the flag form the flag alone decides, so it has to match the window beforehand.
 */
#include "frame/fullscreen_toggle_gui.h"

#include <QAbstractButton>
#include <QWidget>

namespace corvalen {

void toggle_fullscreen(QWidget* dialog, bool& is_fullscreen, QAbstractButton* button,
                       const QString& enter_text, const QString& exit_text) {
  if (!is_fullscreen) {
    dialog->showFullScreen();
    if (button) button->setText(exit_text);
    is_fullscreen = true;
  } else {
    dialog->showNormal();
    if (button) button->setText(enter_text);
    is_fullscreen = false;
  }
}

void toggle_fullscreen(QWidget* dialog) {
  if (dialog->isFullScreen()) dialog->showNormal();
  else dialog->showFullScreen();
}

void toggle_fullscreen(QWidget* dialog, QAbstractButton* button, const QString& enter_text, const QString& exit_text) {
  toggle_fullscreen(dialog);
  // Read after the switch, so a window just sent to full screen gets exit_text.
  if (button) button->setText(dialog->isFullScreen() ? exit_text : enter_text);
}

}  // namespace corvalen
