#include "frame/screen_fit_gui.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace corvalen {

namespace {
QRect stand_in_room;
}

QRect content_room(const QRect& available_geometry) {
  return available_geometry.adjusted(0, std::min(kTitleBarAllowance, available_geometry.height() / 2), 0, 0);
}

QRect screen_room(const QWidget* widget) {
  if (!stand_in_room.isEmpty()) return stand_in_room;
  const QScreen* screen = widget && widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
  return screen ? content_room(screen->availableGeometry()) : QRect(QPoint(0, 0), kSmallestScreen);
}

void set_screen_room(const QRect& room) { stand_in_room = room; }

QRect fitted_rect(const QRect& wanted, const QRect& room) {
  QRect out(wanted.topLeft(), wanted.size().boundedTo(room.size()));
  if (out.right() > room.right()) out.moveRight(room.right());
  if (out.bottom() > room.bottom()) out.moveBottom(room.bottom());
  if (out.left() < room.left()) out.moveLeft(room.left());
  if (out.top() < room.top()) out.moveTop(room.top());
  return out;
}

void set_fitted_geometry(QWidget* window, const QRect& wanted) {
  window->setGeometry(fitted_rect(wanted, screen_room(window)));
}

void resize_fitted(QWidget* window, const QSize& wanted) {
  window->resize(wanted.boundedTo(screen_room(window).size()));
}

}  // namespace corvalen
