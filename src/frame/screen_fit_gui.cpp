#include "frame/screen_fit_gui.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace corvalen {

QRect fitted_geometry(const QRect& wanted, const QRect& available) {
  const QRect room = available.adjusted(kFrameAllowance, kTitleBarAllowance, -kFrameAllowance, -kFrameAllowance);
  if (room.width() <= 0 || room.height() <= 0 || available.contains(wanted)) return wanted;
  const int width = std::min(wanted.width(), room.width());
  const int height = std::min(wanted.height(), room.height());
  const int left = std::clamp(wanted.left(), room.left(), room.right() + 1 - width);
  const int top = std::clamp(wanted.top(), room.top(), room.bottom() + 1 - height);
  return QRect(left, top, width, height);
}

void set_fitted_geometry(QWidget* window, const QRect& wanted) {
  const QScreen* screen = QGuiApplication::screenAt(wanted.center());
  if (!screen) screen = QGuiApplication::primaryScreen();
  window->setGeometry(screen ? fitted_geometry(wanted, screen->availableGeometry()) : wanted);
}

}  // namespace corvalen
