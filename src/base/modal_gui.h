#pragma once

class QDialog;

namespace corvalen {

// Runs a dialog modally. Windows open their modal dialogs through this seam, so a test can show
// the dialog and look at it instead of blocking in exec().
using ModalRunner = int (*)(QDialog& dialog);
int run_modal(QDialog& dialog);
// Installs a replacement runner; nullptr restores exec().
void set_modal_runner(ModalRunner runner);

}  // namespace corvalen
