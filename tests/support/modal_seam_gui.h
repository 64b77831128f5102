#pragma once

#include <QApplication>
#include <QDialog>
#include <functional>

#include "base/modal_gui.h"

namespace corvalen::testing {

// For its lifetime, a window's modal dialogs are shown, handed to `inspect` and closed instead of
// blocking in exec(); `opened` counts them.
class ModalSeam {
 public:
  explicit ModalSeam(std::function<void(QDialog&)> inspect = {}) {
    current() = this;
    inspect_ = std::move(inspect);
    set_modal_runner(&run);
  }
  ~ModalSeam() {
    set_modal_runner(nullptr);
    current() = nullptr;
  }
  ModalSeam(const ModalSeam&) = delete;
  ModalSeam& operator=(const ModalSeam&) = delete;

  void inspect_with(std::function<void(QDialog&)> inspect) { inspect_ = std::move(inspect); }
  int opened = 0;

 private:
  static ModalSeam*& current() {
    static ModalSeam* seam = nullptr;
    return seam;
  }
  static int run(QDialog& dialog) {
    ModalSeam* seam = current();
    dialog.show();
    QApplication::processEvents();
    if (seam) {
      ++seam->opened;
      if (seam->inspect_) seam->inspect_(dialog);
    }
    dialog.close();
    return 0;
  }
  std::function<void(QDialog&)> inspect_;
};

}  // namespace corvalen::testing
