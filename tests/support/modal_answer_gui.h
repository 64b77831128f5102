#pragma once

#include <QDialog>
#include <functional>
#include <utility>

#include "base/modal_gui.h"

namespace corvalen::testing {

// Answers the modal dialogs a window opens with a test's own function instead of exec(), while it
// lives: the function gets the dialog (shown or not, as it likes) and returns the dialog's result.
class ModalAnswer {
 public:
  explicit ModalAnswer(std::function<int(QDialog&)> answer) {
    current() = std::move(answer);
    set_modal_runner([](QDialog& d) { return current()(d); });
  }
  ~ModalAnswer() {
    set_modal_runner(nullptr);
    current() = nullptr;
  }
  ModalAnswer(const ModalAnswer&) = delete;
  ModalAnswer& operator=(const ModalAnswer&) = delete;

 private:
  static std::function<int(QDialog&)>& current() {
    static std::function<int(QDialog&)> answer;
    return answer;
  }
};

}  // namespace corvalen::testing
