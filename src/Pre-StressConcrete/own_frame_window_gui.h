#pragma once

#include <QRect>
#include <QString>

class QLabel;
class QMainWindow;
class QVBoxLayout;
class QWidget;

// What the prestressed flexure and shear windows, each a frame of its own, share: the window's
// preferred geometry kept on its screen, its Arial 11 font, the light palette with its tabs, buttons
// and table headers, bold field labels, and the central column holding the language row and tabs.
namespace corvalen::prestressed {

// Sets up `window` and returns its central vertical layout (15-px margins, 10-px spacing).
// `own_style` follows the common style sheet: the window's buttons by object name and the like.
QVBoxLayout* own_frame_column(QMainWindow& window, const QRect& wanted, const QString& own_style);

enum class LabelFit {
  one_line,  // a label beside the tabs and over the table
  wraps,     // a field's label in a column that gives way on a small screen
};

// A label named <key>_label and drawn bold.
QLabel* field_label(QWidget* parent, const QString& key, LabelFit fit = LabelFit::one_line);

}  // namespace corvalen::prestressed
