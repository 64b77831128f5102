#pragma once

#include <QWidget>
#include <functional>

class QPushButton;

namespace corvalen::modeller {

// A full-screen holder for one of the main window's views: a top-level window without owner
// with the view and, under it, "Return to Main", which runs the return action. Closing the holder
// by the window system returns the view as well.
class FullscreenWindow : public QWidget {
  Q_OBJECT

 public:
  FullscreenWindow(QWidget* view, std::function<void()> return_action);

  QPushButton* return_button() const { return return_button_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void give_back();

  std::function<void()> return_action_;
  QPushButton* return_button_;
  bool returned_ = false;
};

}  // namespace corvalen::modeller
