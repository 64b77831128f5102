#pragma once

#include <QRect>

class QWidget;

namespace corvalen {

// Room kept for a window's title bar above its content and for its frame at the other edges.
inline constexpr int kTitleBarAllowance = 32;
inline constexpr int kFrameAllowance = 8;

// The geometry a window asks for, shrunk and moved only where the available screen is smaller,
// so that its title bar and all four edges stay on the screen; unchanged on a large screen.
QRect fitted_geometry(const QRect& wanted, const QRect& available);

// Sets a window's geometry to the one it asks for, fitted to the screen it opens on.
void set_fitted_geometry(QWidget* window, const QRect& wanted);

}  // namespace corvalen
