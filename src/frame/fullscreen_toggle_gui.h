#pragma once

#include <QString>

class QAbstractButton;
class QWidget;

namespace corvalen {

// Switches a dialog between full screen and its normal size.
// Flag form: the dialog keeps `is_fullscreen`; the button then names the state the next press
// leads to ("Exit Full Screen" while full screen, "Full Screen" otherwise).
void toggle_fullscreen(QWidget* dialog, bool& is_fullscreen, QAbstractButton* button,
                       const QString& enter_text = QStringLiteral("Full Screen"),
                       const QString& exit_text = QStringLiteral("Exit Full Screen"));
// State form: the window's own state decides; the button's text never changes.
void toggle_fullscreen(QWidget* dialog);
// State form with a named button: the window's own state decides, and the button then names the
// state the next press leads to.
void toggle_fullscreen(QWidget* dialog, QAbstractButton* button, const QString& enter_text, const QString& exit_text);

}  // namespace corvalen
