#pragma once

#include <QStringList>

namespace corvalen {

// Registers the fonts embedded in the program (Vazirmatn, Open Sans, the Font Awesome solid icons)
// with the application; safe to call again. Returns the families now available from them.
QStringList load_app_fonts();

}  // namespace corvalen
