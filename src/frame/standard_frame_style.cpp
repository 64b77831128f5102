/*
 * Holds the look of a standard-frame window as constant Qt style sheet text. One function returns
 * the palette rules with the scroll bar rules appended, the other returns the scroll bar rules
 * alone. Neither keeps state, so they can be called in any order.
 */
#include "frame/standard_frame_style.h"

namespace corvalen {

// Rules with a # match object names, so renaming such a widget drops its rule without an error.
// The name also makes a selector more specific: the guide picture's label stays at normal weight
// although QLabel is set bold. The last frameScroll rule reaches the content widget inside the
// scroll area's viewport.
QString standard_frame_style() {
  return QStringLiteral(R"(
QMainWindow, QMainWindow > QWidget { background-color: #F0F4F8; }
QWidget#framePanel { background-color: #F8FAFC; border: 1px solid #E2E8F0; border-radius: 8px; }
QScrollArea#frameScroll { background-color: #F8FAFC; border: none; }
QScrollArea#frameScroll > QWidget > QWidget { background-color: #F8FAFC; }
QLabel { color: #111827; font-weight: bold; background: transparent; }
QLabel#guide_image { font-weight: normal; }
QLineEdit {
  background-color: #FFFFFF; color: #111827; border: 1px solid #D1D5DB;
  border-radius: 6px; padding: 8px;
}
QLineEdit:focus { border: 1px solid #10B981; background-color: #F8FAFC; }
QComboBox {
  background-color: #F8FAFC; color: #111827; border: 1px solid #D1D5DB;
  border-radius: 5px; padding: 5px; min-height: 30px;
}
QComboBox:hover { background-color: #E2E8F0; }
QComboBox::drop-down { border: none; }
QComboBox::down-arrow { image: none; }
QComboBox QAbstractItemView {
  background-color: #F8FAFC; color: #111827;
  selection-background-color: #10B981; selection-color: #FFFFFF;
}
QTabWidget::pane { border: none; background-color: #F8FAFC; border-radius: 8px; }
QTabBar::tab {
  background-color: #C7D2FE; color: #111827; padding: 12px 24px;
  border-top-left-radius: 8px; border-top-right-radius: 8px; margin-right: 2px;
}
QTabBar::tab:selected { background-color: #10B981; color: #FFFFFF; }
QTabBar::tab:hover:!selected { background-color: #A5B4FC; }
QPushButton {
  background-color: #10B981; color: #FFFFFF; font-weight: bold;
  border-radius: 6px; padding: 10px;
}
QPushButton:hover { background-color: #059669; }
QPushButton:disabled { background-color: #E2E8F0; color: #6B7280; }
QTableWidget {
  background-color: #F8FAFC; color: #111827; border: none; border-radius: 6px;
}
QTableWidget::item { padding: 10px; }
QHeaderView::section {
  background-color: #10B981; color: #FFFFFF; font-weight: bold; padding: 10px; border: none;
}
)") + scroll_bar_style();
}

// The 6 px radius is half the 12 px thickness, which rounds the ends fully. A handle keeps at
// least 20 px however long the content is, and the zero-sized line buttons remove the arrows.
QString scroll_bar_style() {
  return QStringLiteral(R"(
QScrollBar:vertical { width: 12px; background: #E2E8F0; border-radius: 6px; }
QScrollBar:horizontal { height: 12px; background: #E2E8F0; border-radius: 6px; }
QScrollBar::handle:vertical { background: #6B7280; min-height: 20px; border-radius: 6px; }
QScrollBar::handle:horizontal { background: #6B7280; min-width: 20px; border-radius: 6px; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0px; height: 0px; }
)");
}

}  // namespace corvalen
