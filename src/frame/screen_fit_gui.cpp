/*
 * Keeps windows inside the usable part of their screen: the two setters at the end look up the
 * screen's rectangle, take off the frame margins and bound the wanted geometry or size by the
 * rest. A non-empty stand_in, shared by every caller, overrides the real screens.
 */
#include "frame/screen_fit_gui.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace corvalen {

namespace {
QRect stand_in;
}

QRect fitted_geometry(const QRect& wanted, const QRect& available, const QMargins& frame) {
  const QRect room = available.marginsRemoved(frame);
  if (room.isEmpty()) return wanted;
  QRect out(wanted.topLeft(), wanted.size().boundedTo(room.size()));
  // Size is bounded first, so these moves cannot push the opposite edge out. On a 1366 x 768
  // screen at the origin, 1450 x 750 at (10, 50) becomes 1358 x 732 at (4, 32).
  if (out.right() > room.right()) out.moveRight(room.right());
  if (out.bottom() > room.bottom()) out.moveBottom(room.bottom());
  if (out.left() < room.left()) out.moveLeft(room.left());
  if (out.top() < room.top()) out.moveTop(room.top());
  return out;
}

QRect available_geometry(const QWidget* widget) {
  if (!stand_in.isEmpty()) return stand_in;
  for (const QWidget* w = widget; w; w = w->parentWidget())
    if (w->isVisible() && w->screen()) return w->screen()->availableGeometry();
  const QScreen* primary = QGuiApplication::primaryScreen();
  return primary ? primary->availableGeometry() : QRect();
}

void set_screen_stand_in(const QRect& available) { stand_in = available; }

QRect screen_stand_in() { return stand_in; }

QRect content_room(const QRect& available) { return available.marginsRemoved(kWindowFrame); }

QRect screen_room(const QWidget* widget) {
  const QRect available = available_geometry(widget);
  return available.isEmpty() ? QRect(QPoint(0, 0), kSmallestScreen) : content_room(available);
}

void set_fitted_geometry(QWidget* window, const QRect& wanted) {
  window->setGeometry(fitted_geometry(wanted, available_geometry(window)));
}

void resize_fitted(QWidget* window, const QSize& wanted) {
  window->resize(wanted.boundedTo(screen_room(window).size()));
}

}  // namespace corvalen
