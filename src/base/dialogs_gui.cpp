/*
 * Routes message boxes and file dialogs through one replaceable object. dialogs() returns the
 * installed replacement or else the built-in modal set, choosing afresh on each call, so a caller
 * that keeps the reference misses a later change.
 */
#include "base/dialogs_gui.h"

#include <QFileDialog>
#include <QMessageBox>

namespace corvalen {

namespace {

class ModalDialogs : public Dialogs {
 public:
  void message(QWidget* owner, MessageKind kind, const QString& title, const QString& text,
               Qt::TextFormat format) override {
    QMessageBox box(owner);
    box.setWindowTitle(title);
    box.setTextFormat(format);
    box.setText(text);
    switch (kind) {
      case MessageKind::information: box.setIcon(QMessageBox::Information); break;
      case MessageKind::warning: box.setIcon(QMessageBox::Warning); break;
      case MessageKind::critical: box.setIcon(QMessageBox::Critical); break;
    }
    // exec() blocks until the box is closed, so the box can live on the stack.
    box.exec();
  }

  QString save_file_name(QWidget* owner, const QString& title, const QString& directory,
                         const QString& filter) override {
    return QFileDialog::getSaveFileName(owner, title, directory, filter);
  }
};

Dialogs*& current() {
  static Dialogs* installed = nullptr;
  return installed;
}

}  // namespace

Dialogs& dialogs() {
  static ModalDialogs modal;
  return current() ? *current() : modal;
}

// Only the pointer is stored, so a replacement must be withdrawn before it is destroyed.
void set_dialogs(Dialogs* replacement) { current() = replacement; }

}  // namespace corvalen
