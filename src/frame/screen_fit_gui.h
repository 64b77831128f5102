#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// Keeping top-level windows on their screen: every calculator window, dialog and figure window is
// laid out for its preferred size and shrinks to the room its screen has, down to the smallest
// screen the program is made for. On a screen with room to spare nothing changes.
namespace corvalen {

// The smallest screen every window stays usable on, and the height a window manager's title bar
// (with the frame's borders) takes off it.
inline constexpr QSize kSmallestScreen{1366, 768};
inline constexpr int kTitleBarAllowance = 40;

// The room of a screen for a window's content: its available geometry less the title bar.
QRect content_room(const QRect& available_geometry);

// The room a top-level window's content may take on the screen `widget` is on (the primary
// screen for nullptr), or the stand-in a test set.
QRect screen_room(const QWidget* widget = nullptr);
// Stands in for the screens' room (tests: the offscreen platform has one 800 x 600 screen); an
// empty rect returns to the real screens.
void set_screen_room(const QRect& room);

// `wanted` shrunk to fit `room`, then moved inside it.
QRect fitted_rect(const QRect& wanted, const QRect& room);

// A top-level window's normal geometry: `wanted`, kept inside its screen's room.
void set_fitted_geometry(QWidget* window, const QRect& wanted);
// A top-level window resized to `wanted` as far as its screen's room allows (the window manager
// places it).
void resize_fitted(QWidget* window, const QSize& wanted);

}  // namespace corvalen
