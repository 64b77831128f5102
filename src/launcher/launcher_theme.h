#pragma once

#include <QString>

namespace corvalen {

// The launcher's two application-wide style sheets: the same selectors and sizes, other colours.
extern const QString DARK_STYLESHEET;
extern const QString LIGHT_STYLESHEET;

}  // namespace corvalen
