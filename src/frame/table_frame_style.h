#pragma once

#include <QString>

// The style sheets of a table-frame window, one per kind of widget, set on each widget: a light
// palette with the accent #10B981.
namespace corvalen {

QString get_combo_style();
QString get_line_edit_style();
QString get_button_style();
QString get_tab_style();
QString get_table_style();
// The window, its two scrolling panels and the labels.
QString table_frame_window_style();

}  // namespace corvalen
