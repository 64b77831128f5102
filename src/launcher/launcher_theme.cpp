/*
 * Builds the dark and the light style sheet of the launcher from one template. Each theme is a map
 * from colour name to value, and make_sheet puts the values in place of the @names. This runs once
 * per theme during static initialization, and the results are constants. Colours written directly
 * in the template, such as #3182CE, are the same in both themes. The QWidget rule reaches labels
 * too, which is why the card title sets a transparent background of its own.
 */
#include "launcher/launcher_theme.h"

#include <map>

namespace corvalen {

namespace {

// One sheet for both themes; each @name is a colour of the theme. Buttons with an icon and a text
// name their text alignment: without one, a right-to-left button puts its icon in the middle
// and its text at the far edge.
const char* const sheet_template = R"(
QMainWindow, QWidget {
    background-color: @background;
    color: @text;
    font-family: "Vazirmatn", "Open Sans";
}
QDialog {
    background-color: @background;
    color: @text;
}
QLineEdit {
    background-color: @edit_background;
    border: 1px solid @edit_border;
    color: @text;
    font-size: 14px;
    font-weight: 500;
    border-radius: 8px;
    padding: 10px;
}
QLineEdit:focus {
    border: 1px solid #3182CE;
}
QScrollArea {
    border: none;
    background-color: @background;
}
QScrollBar:vertical {
    background: @track;
    width: 12px;
    margin: 0px;
    border-radius: 6px;
}
QScrollBar::handle:vertical {
    background: @handle;
    min-height: 20px;
    border-radius: 6px;
}
QScrollBar::handle:vertical:hover {
    background: #718096;
}
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical {
    height: 0px;
}
#TopBar QPushButton, QPushButton#headerButton {
    background-color: @header_background;
    color: @header_text;
    border: none;
    border-radius: 8px;
    padding: 8px;
    font-size: 13px;
    font-weight: bold;
    text-align: center;
}
#TopBar QPushButton:hover, QPushButton#headerButton:hover {
    background-color: @header_hover_background;
    color: @header_hover_text;
}
QPushButton#navButton {
    background-color: @nav_background;
    color: @nav_text;
    border: 1px solid @nav_border;
    border-radius: 8px;
    padding: 12px;
    font-size: 14px;
    font-weight: bold;
    text-align: center;
}
QPushButton#navButton:hover {
    background-color: @nav_hover_background;
    color: @nav_hover_text;
    border: 1px solid #3182CE;
}
QFrame#cardFrame {
    background-color: @card_background;
    border: 1px solid @card_border;
    border-radius: 12px;
}
QFrame#cardFrame:hover {
    border: 1px solid #3182CE;
}
QLabel#cardTitleLabel {
    color: @text;
    font-size: 15px;
    font-weight: 600;
    background: transparent;
}
QPushButton#runButton {
    background-color: #3182CE;
    color: white;
    border: none;
    border-radius: 8px;
    padding: 8px 16px;
    font-size: 13px;
    font-weight: bold;
}
QPushButton#runButton:hover {
    background-color: #2B6CB0;
}
QLabel#menuTitle {
    color: @title;
    font-size: 28px;
    font-weight: bold;
}
QMessageBox, QMessageBox QLabel {
    background-color: @box_background;
    color: @text;
    font-size: 14px;
}
QMessageBox QPushButton {
    background-color: #3182CE;
    color: white;
    font-weight: bold;
    border: none;
    border-radius: 8px;
    padding: 8px 16px;
    min-width: 80px;
}
QMessageBox QPushButton:hover {
    background-color: #2B6CB0;
}
)";

using Colours = std::map<QString, QString>;

// The map is sorted by name, and a name that begins another sorts before it, so walking backwards
// replaces the longer one first. If a "text_dim" were added, it would be handled before "text";
// the other way round, @text_dim would turn into #E2E8F0_dim in the dark theme. The values contain
// no @, so one replacement cannot create work for another.
QString make_sheet(const Colours& colours) {
  QString sheet = QString::fromUtf8(sheet_template).trimmed() + "\n";
  // Longest names first, so @nav_hover_text is not taken for @nav_... plus a suffix.
  for (auto it = colours.rbegin(); it != colours.rend(); ++it)
    sheet.replace("@" + it->first, it->second);
  // With the dark colours, "color: @text;" is now "color: #E2E8F0;". A name the map lacks is still
  // here as a literal @name, which is not a valid colour.
  return sheet;
}

// Both maps need an entry for every @name in the template, so a new name goes into the template,
// here and into the light map together. An entry the template does not use has no effect, and of
// two entries with the same name the first is kept.
const Colours dark = {
    {"background", "#1A202C"},         {"text", "#E2E8F0"},
    {"edit_background", "#2D3748"},    {"edit_border", "#4A5568"},
    {"track", "#2D3748"},              {"handle", "#4A5568"},
    {"header_background", "#2D3748"},  {"header_text", "#A0AEC0"},
    {"header_hover_background", "#4A5568"}, {"header_hover_text", "#FFFFFF"},
    {"nav_background", "#2D3748"},     {"nav_text", "#A0AEC0"},
    {"nav_border", "#4A5568"},         {"nav_hover_background", "#4A5568"},
    {"nav_hover_text", "#FFFFFF"},     {"card_background", "#2D3748"},
    {"card_border", "#4A5568"},        {"title", "#FFFFFF"},
    {"box_background", "#2D3748"},
};

const Colours light = {
    {"background", "#F8FAFC"},         {"text", "#1A202C"},
    {"edit_background", "#FFFFFF"},    {"edit_border", "#CBD5E0"},
    {"track", "#E2E8F0"},              {"handle", "#A0AEC0"},
    {"header_background", "#E2E8F0"},  {"header_text", "#4A5568"},
    {"header_hover_background", "#CBD5E0"}, {"header_hover_text", "#1A202C"},
    {"nav_background", "#FFFFFF"},     {"nav_text", "#4A5568"},
    {"nav_border", "#E2E8F0"},         {"nav_hover_background", "#F7FAFC"},
    {"nav_hover_text", "#1A202C"},     {"card_background", "#FFFFFF"},
    {"card_border", "#E2E8F0"},        {"title", "#1A202C"},
    {"box_background", "#FFFFFF"},
};

}  // namespace

// The maps have to stay above these two lines: objects in one source file are initialized in order
// of definition, and make_sheet reads the maps. For the same reason, a static initializer in
// another source file cannot rely on the sheets being ready.
const QString DARK_STYLESHEET = make_sheet(dark);
const QString LIGHT_STYLESHEET = make_sheet(light);

}  // namespace corvalen
