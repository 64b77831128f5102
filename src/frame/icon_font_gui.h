#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

namespace corvalen {

// An icon drawn from the Font Awesome 5 Free solid font by its name ("sun", "home", ...) in one
// colour, sharp at every size. An unknown name gives an empty icon.
QIcon font_icon(const QString& name, const QColor& color);

// Whether the name is one of the icons the program knows.
bool has_font_icon(const QString& name);

}  // namespace corvalen
