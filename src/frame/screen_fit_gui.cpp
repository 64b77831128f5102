#include "frame/screen_fit_gui.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace corvalen {

QRect fitted_geometry(const QRect& wanted, const QRect& available, const QMargins& frame) {
  const QRect room = available.marginsRemoved(frame);
  if (room.isEmpty()) return wanted;
  QRect out(wanted.topLeft(), wanted.size().boundedTo(room.size()));
  if (out.right() > room.right()) out.moveRight(room.right());
  if (out.bottom() > room.bottom()) out.moveBottom(room.bottom());
  if (out.left() < room.left()) out.moveLeft(room.left());
  if (out.top() < room.top()) out.moveTop(room.top());
  return out;
}

QRect available_geometry(const QWidget* widget) {
  for (const QWidget* w = widget; w; w = w->parentWidget())
    if (w->isVisible() && w->screen()) return w->screen()->availableGeometry();
  const QScreen* primary = QGuiApplication::primaryScreen();
  return primary ? primary->availableGeometry() : QRect();
}

void set_fitted_geometry(QWidget* window, const QRect& wanted) {
  window->setGeometry(fitted_geometry(wanted, available_geometry(window)));
}

}  // namespace corvalen
