#pragma once

#include <QApplication>
#include <QString>

#include "support/frame_driver_gui.h"
#include "support/render_folder.h"

// The axial column windows' renders: the window at the two screen sizes it must serve, laid out
// right to left as under the launcher.
namespace corvalen::testing {

inline void render_axial_window(QWidget& window, const QString& name) {
  const QString folder = render_folder();
  if (folder.isEmpty()) return;
  const Qt::LayoutDirection before = QApplication::layoutDirection();
  QApplication::setLayoutDirection(Qt::RightToLeft);
  const QSize size = window.size();
  for (const QSize screen : {QSize(1366, 768), QSize(1920, 1080)}) {
    window.resize(screen);
    QApplication::processEvents();
    window.grab().save(folder + "/" + name + "_" + QString::number(screen.width()) + ".png");
  }
  window.resize(size);
  QApplication::setLayoutDirection(before);
}

}  // namespace corvalen::testing
