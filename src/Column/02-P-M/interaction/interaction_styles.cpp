/*
 * Returns fixed Qt style sheets, one function per widget role, with the colours written out in
 * each text. No state is shared, so a palette change has to be repeated in every sheet that uses
 * the colour. The type selectors also match subclasses, and a sheet set on a parent reaches the
 * matching widgets below it.
 */
#include "Column/02-P-M/interaction/interaction_styles.h"

namespace corvalen::interaction::styles {

// The child selector colours only the window and its direct children; widgets further down keep
// their own background.
QString main_window() { return QStringLiteral("QMainWindow, QMainWindow > QWidget { background-color: #F0F4F8; }"); }

// The transparent background lets the colour of the panel behind show through.
QString label() {
  return QStringLiteral(
      "QLabel { color: #111827; font-weight: bold; font-family: Arial; font-size: 13px; background: transparent; }");
}

QString plain_label() { return QStringLiteral("QLabel { color: #111827; background: transparent; }"); }

QString line_edit() {
  return QStringLiteral(
      "QLineEdit { background-color: #FFFFFF; color: #111827; border: 1px solid #D1D5DB; border-radius: 6px; "
      "padding: 8px; }"
      "QLineEdit:focus { border: 1px solid #10B981; }");
}

// The drop-down list is a view of its own, so its colours and selection are set separately from
// the closed box.
QString combo_box() {
  return QStringLiteral(
      "QComboBox { background-color: #F8FAFC; color: #111827; border: 1px solid #D1D5DB; border-radius: 6px; "
      "padding: 5px; }"
      "QComboBox QAbstractItemView { background-color: #F8FAFC; color: #111827; "
      "selection-background-color: #10B981; selection-color: #FFFFFF; }");
}

QString check_box() {
  return QStringLiteral(
      "QCheckBox { color: #111827; font-weight: bold; font-family: Arial; font-size: 13px; }");
}

// Hover and disabled rules weigh the same, and the later one wins, so the disabled rule has to
// stay last to keep its grey under the mouse.
QString button() {
  return QStringLiteral(
      "QPushButton { background-color: #10B981; color: #FFFFFF; font-weight: bold; border-radius: 6px; "
      "padding: 10px; }"
      "QPushButton:hover { background-color: #059669; }"
      "QPushButton:disabled { background-color: #E2E8F0; color: #6B7280; }");
}

QString button_danger() {
  return QStringLiteral(
      "QPushButton { background-color: #EF4444; color: #FFFFFF; font-weight: bold; border-radius: 6px; "
      "padding: 10px; }"
      "QPushButton:hover { background-color: #DC2626; }"
      "QPushButton:disabled { background-color: #E2E8F0; color: #6B7280; }");
}

// The alternate colour shows only on a table with alternating row colours switched on. The corner
// button is a separate part and would otherwise not match the headers.
QString table() {
  return QStringLiteral(
      "QTableWidget { background-color: #F8FAFC; alternate-background-color: #D1FAE5; color: #111827; "
      "border: 1px solid #E2E8F0; border-radius: 6px; gridline-color: #E2E8F0; }"
      "QHeaderView::section { background-color: #10B981; color: #FFFFFF; font-weight: bold; padding: 6px; "
      "border: none; }"
      "QTableCornerButton::section { background-color: #10B981; border: none; }");
}

// Matches by object name: a widget takes this style only when it is named interactionPanel, and
// the border does not spread to its children.
QString panel() {
  return QStringLiteral("#interactionPanel { background-color: #F8FAFC; border: 1px solid #E2E8F0; border-radius: 8px; }");
}

// Hover excludes the selected tab, which would otherwise lose its accent colour under the mouse.
QString tab_widget() {
  return QStringLiteral(
      "QTabWidget::pane { border: none; background-color: #F8FAFC; }"
      "QTabBar::tab { background-color: #C7D2FE; color: #111827; padding: 10px 20px; "
      "border-top-left-radius: 8px; border-top-right-radius: 8px; margin-right: 2px; }"
      "QTabBar::tab:selected { background-color: #10B981; color: #FFFFFF; }"
      "QTabBar::tab:hover:!selected { background-color: #A5B4FC; }");
}

QString dialog() { return QStringLiteral("QDialog { background-color: #F0F4F8; }"); }

QString fullscreen_button() {
  return QStringLiteral(
      "QPushButton { background-color: #10B981; color: #FFFFFF; border-radius: 6px; padding: 5px; }"
      "QPushButton:hover { background-color: #059669; }");
}

// Half the padding of button() and no disabled look.
QString bold_button() {
  return QStringLiteral(
      "QPushButton { background-color: #10B981; color: #FFFFFF; font-weight: bold; border-radius: 6px; "
      "padding: 5px; }"
      "QPushButton:hover { background-color: #059669; }");
}

}  // namespace corvalen::interaction::styles
