#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

namespace corvalen {

// Room kept around a window for the frame a window manager gives it: the title bar above, thin
// borders on the other sides.
inline constexpr QMargins kWindowFrame{4, 32, 4, 4};

// `wanted` (a window's geometry, its frame excluded) moved, and shrunk only where it is larger,
// so that the window with its frame lies inside `available`. On a screen large enough nothing
// changes.
QRect fitted_geometry(const QRect& wanted, const QRect& available, const QMargins& frame = kWindowFrame);

// The available geometry of the screen `widget` stands on (its owner's for a window not shown
// yet), or of the primary screen.
QRect available_geometry(const QWidget* widget);

// Sets a window's geometry to the one it asks for, fitted to the screen it opens on.
void set_fitted_geometry(QWidget* window, const QRect& wanted);

}  // namespace corvalen
