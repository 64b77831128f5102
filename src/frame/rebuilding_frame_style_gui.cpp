/*
 * Holds the default style sheets of the rebuilding frame in one map, keyed by the names that
 * RebuildingFrame::style() looks up. The frame copies the map when its layout brings no styles of
 * its own, and applies each sheet to the widgets it builds, so a changed key here must change at
 * those lookups too: a name that is not found yields an empty sheet and no error.
 */
#include "frame/rebuilding_frame_gui.h"

namespace corvalen {

const std::map<QString, QString>& rebuilding_frame_styles() {
  // Built once, on the first call. The panel sheet selects by the object name rebuildingPanel,
  // which the frame gives to both of its panels; a plain QFrame selector would also draw the
  // border around the labels inside, because QLabel is a QFrame.
  static const std::map<QString, QString> styles{
      {"main_window", "QMainWindow { background-color: #F0F4F8; }"},
      {"panel",
       "QFrame#rebuildingPanel { background-color: #F8FAFC; border: 1px solid #E2E8F0; "
       "border-radius: 8px; }"},
      {"label", "QLabel { color: #111827; font-weight: bold; font-family: Arial; font-size: 13px; }"},
      {"line_edit",
       "QLineEdit { background-color: #FFFFFF; color: #111827; border: 1px solid #D1D5DB; "
       "border-radius: 6px; padding: 8px; font-family: Arial; font-size: 13px; }"
       "QLineEdit:focus { border: 1px solid #10B981; background-color: #F8FAFC; }"},
      {"combo_box",
       "QComboBox { background-color: #F8FAFC; color: #111827; border: 1px solid #D1D5DB; "
       "border-radius: 5px; padding: 5px; min-height: 30px; font-family: Arial; font-size: 13px; }"
       "QComboBox:hover { background-color: #E2E8F0; }"
       "QComboBox::down-arrow { width: 10px; height: 10px; }"
       "QComboBox QAbstractItemView { background-color: #F8FAFC; selection-background-color: "
       "#10B981; selection-color: white; }"},
      {"button",
       "QPushButton { background-color: #10B981; color: white; font-weight: bold; border-radius: "
       "6px; padding: 10px; font-family: Arial; font-size: 13px; }"
       "QPushButton:hover { background-color: #059669; }"
       "QPushButton:disabled { background-color: #E2E8F0; color: #6B7280; }"},
      {"table",
       "QTableWidget { background-color: #F8FAFC; border: 1px solid #E2E8F0; color: #111827; "
       "border-radius: 6px; font-family: Arial; font-size: 13px; }"
       "QTableWidget::item { padding: 10px; }"
       "QHeaderView::section { background-color: #10B981; color: white; font-weight: bold; "
       "padding: 10px; border: none; }"
       "QScrollBar:vertical { width: 12px; background: #E2E8F0; border-radius: 6px; }"
       "QScrollBar::handle:vertical { background: #6B7280; min-height: 20px; border-radius: 6px; }"
       "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0px; }"},
      {"results_label",
       "QLabel { color: #111827; font-weight: bold; font-family: Arial; font-size: 16px; }"},
  };
  // The reference stays valid until the program ends, and callers share the one map.
  return styles;
}

}  // namespace corvalen
