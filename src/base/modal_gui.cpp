/*
 * Routes dialogs through one shared runner pointer, falling back to exec() while it is null.
 */
#include "base/modal_gui.h"

#include <QDialog>

namespace corvalen {

namespace {
ModalRunner installed = nullptr;
}

int run_modal(QDialog& dialog) { return installed ? installed(dialog) : dialog.exec(); }

void set_modal_runner(ModalRunner runner) { installed = runner; }

}  // namespace corvalen
