/*
 * Moves a view into a parentless full-screen window and runs the return action at most once,
 * whether the button or closing the window triggers it.
 */
#include "modeller/fullscreen_window_gui.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace corvalen::modeller {

FullscreenWindow::FullscreenWindow(QWidget* view, std::function<void()> return_action)
    : QWidget(nullptr), return_action_(std::move(return_action)) {
  // The screen the view is on, also where no window manager honours the full-screen request.
  if (QScreen* screen = view->screen()) setGeometry(screen->geometry());
  auto* layout = new QVBoxLayout(this);
  // This makes the window the view's parent, so the return action must move the view out before
  // the window is destroyed.
  layout->addWidget(view);
  view->show();
  return_button_ = new QPushButton(QStringLiteral("Return to Main"));
  layout->addWidget(return_button_);
  connect(return_button_, &QPushButton::clicked, this, &FullscreenWindow::give_back);
  showFullScreen();
}

void FullscreenWindow::give_back() {
  if (returned_) return;
  // Set before the action, so an action that closes this window cannot run twice through
  // closeEvent.
  returned_ = true;
  return_action_();
}

void FullscreenWindow::closeEvent(QCloseEvent* event) {
  give_back();
  QWidget::closeEvent(event);
}

}  // namespace corvalen::modeller
