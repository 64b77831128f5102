#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

// Keeping top-level windows on their screen: every calculator window, dialog and figure window is
// laid out for its preferred size and shrinks to the room its screen has, down to the smallest
// screen the program is made for. On a screen with room to spare nothing changes.
namespace corvalen {

// The smallest screen every window stays usable on.
inline constexpr QSize kSmallestScreen{1366, 768};

// Room kept around a window for the frame a window manager gives it: the title bar above, thin
// borders on the other sides.
inline constexpr QMargins kWindowFrame{4, 32, 4, 4};

// `wanted` (a window's geometry, its frame excluded) moved, and shrunk only where it is larger,
// so that the window with its frame lies inside `available`. On a screen large enough nothing
// changes.
QRect fitted_geometry(const QRect& wanted, const QRect& available, const QMargins& frame = kWindowFrame);

// The available geometry of the screen `widget` stands on (its owner's for a window not shown
// yet), or of the primary screen; the stand-in screen where one is set.
QRect available_geometry(const QWidget* widget);

// Stands in for every screen's available geometry (tests: the offscreen platform has one screen
// of 800 x 600); an empty rect returns to the real screens.
void set_screen_stand_in(const QRect& available);
QRect screen_stand_in();

// The room of a screen for a window's content: its available geometry less the window's frame.
QRect content_room(const QRect& available_geometry);
// The content room of the screen `widget` stands on (the primary screen for nullptr).
QRect screen_room(const QWidget* widget = nullptr);

// Sets a window's geometry to the one it asks for, fitted to the screen it opens on.
void set_fitted_geometry(QWidget* window, const QRect& wanted);
// A top-level window resized to `wanted` as far as its screen's room allows (the window manager
// places it).
void resize_fitted(QWidget* window, const QSize& wanted);

}  // namespace corvalen
