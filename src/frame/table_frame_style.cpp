/*
 * Supplies the Qt style sheets of a table-frame window as plain text. The functions share no state
 * and can be called in any order, but they repeat the same literal colours: a new accent has to be
 * changed in the combo, line edit, button, tab and table sheets alike.
 */
#include "frame/table_frame_style.h"

#include "frame/standard_frame_style.h"

namespace corvalen {

QString get_combo_style() {
  return QStringLiteral(R"(
QComboBox {
  background-color: #F8FAFC; color: #111827; border: 1px solid #D1D5DB;
  border-radius: 5px; padding: 8px; min-height: 30px;
}
QComboBox:hover { background-color: #E2E8F0; }
QComboBox::drop-down { border: none; }
QComboBox QAbstractItemView {
  background-color: #F8FAFC; color: #111827;
  selection-background-color: #10B981; selection-color: #FFFFFF;
}
)");
}

// Focus changes colours only and keeps the 1px border, so the text does not shift when the field
// gains focus.
QString get_line_edit_style() {
  return QStringLiteral(R"(
QLineEdit {
  background-color: #FFFFFF; color: #111827; border: 1px solid #D1D5DB; border-radius: 6px; padding: 8px;
}
QLineEdit:focus { border: 1px solid #10B981; background-color: #F8FAFC; }
)");
}

// :disabled follows :hover because equally specific rules are settled by order, the later one
// winning.
QString get_button_style() {
  return QStringLiteral(R"(
QPushButton { background-color: #10B981; color: #FFFFFF; font-weight: bold; border-radius: 6px; padding: 10px; }
QPushButton:hover { background-color: #059669; }
QPushButton:disabled { background-color: #E2E8F0; color: #6B7280; }
)");
}

// :!selected keeps the accent on the chosen tab under the pointer; a bare :hover rule, coming
// later, would override it.
QString get_tab_style() {
  return QStringLiteral(R"(
QTabWidget::pane { border: none; background-color: #F8FAFC; border-radius: 8px; }
QTabBar::tab {
  background-color: #C7D2FE; color: #111827; padding: 12px 24px;
  border-top-left-radius: 8px; border-top-right-radius: 8px; margin: 0px 2px;
}
QTabBar::tab:selected { background-color: #10B981; color: #FFFFFF; }
QTabBar::tab:hover:!selected { background-color: #A5B4FC; }
)");
}

QString get_table_style() {
  return QStringLiteral(R"(
QTableWidget { background-color: #F8FAFC; border: none; color: #111827; border-radius: 6px; }
QTableWidget::item { padding: 10px; }
QHeaderView::section { background-color: #10B981; color: #FFFFFF; font-weight: bold; padding: 10px; border: none; }
)") + scroll_bar_style();
}

// The child selectors stop at a fixed depth: under frameScroll, the second QWidget takes in the
// panel inside the viewport.
QString table_frame_window_style() {
  return QStringLiteral(R"(
QMainWindow, QMainWindow > QWidget { background-color: #F0F4F8; }
QScrollArea#frameScroll { background-color: #F8FAFC; border: 1px solid #E2E8F0; border-radius: 8px; }
QScrollArea#frameScroll > QWidget > QWidget { background-color: #F8FAFC; }
QWidget#inputBox { background-color: #F8FAFC; border-radius: 8px; }
QLabel { color: #111827; font-weight: bold; background: transparent; }
QLabel[fieldLabel="true"] { padding-top: 5px; }
)");
}

}  // namespace corvalen
