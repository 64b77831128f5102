/*
 * Prepares a main window in one call, from geometry, font and style down to the central column,
 * and hands back that column for the caller to fill. Field labels are made separately and tie into
 * the same style sheet through a property, while the central widget and the buttons are matched by
 * object name. Renaming any of these on one side only silently drops the styling.
 */
#include "Pre-StressConcrete/own_frame_window_gui.h"

#include <QFont>
#include <QLabel>
#include <QMainWindow>
#include <QVariant>
#include <QVBoxLayout>

#include "frame/fitting_widgets_gui.h"
#include "frame/screen_fit_gui.h"

namespace corvalen::prestressed {

namespace {

QString common_style() {
  return QStringLiteral(R"(
QMainWindow, QWidget#ownFrameCentral { background-color: #F0F4F8; }
QLabel { color: #111827; background: transparent; }
QLabel[role="field"] { font-weight: bold; }
QLineEdit {
  background-color: #FFFFFF; color: #111827; border: 1px solid #D1D5DB; border-radius: 6px; padding: 6px;
  selection-background-color: #10B981;
}
QLineEdit:focus { border: 1px solid #10B981; }
QComboBox { background-color: #FFFFFF; color: #111827; border: 1px solid #D1D5DB; border-radius: 6px; padding: 6px; }
QComboBox:hover { background-color: #E2E8F0; }
QComboBox QAbstractItemView { selection-background-color: #10B981; selection-color: #FFFFFF; }
QTabWidget::pane { border: none; background-color: #F8FAFC; border-radius: 8px; }
QTabBar::tab {
  background-color: #C7D2FE; color: #111827; padding: 10px 20px;
  border-top-left-radius: 8px; border-top-right-radius: 8px; margin-right: 2px;
}
QTabBar::tab:selected { background-color: #10B981; color: #FFFFFF; }
QTabBar::tab:hover:!selected { background-color: #A5B4FC; }
QPushButton { color: #FFFFFF; font-weight: bold; border: none; border-radius: 6px; padding: 10px; }
QPushButton#calculate_button { background-color: #10B981; }
QPushButton#calculate_button:hover { background-color: #059669; }
QPushButton#export_button { background-color: #3B82F6; }
QPushButton#export_button:hover { background-color: #2563EB; }
QPushButton:disabled { background-color: #E2E8F0; color: #9CA3AF; }
QHeaderView::section { background-color: #10B981; color: #FFFFFF; font-weight: bold; padding: 8px; border: none; }
)");
}

}  // namespace

QVBoxLayout* own_frame_column(QMainWindow& window, const QRect& wanted, const QString& own_style) {
  // The wanted rectangle is fitted to the available screen area before use, so the final geometry
  // can differ from the one asked for.
  window.setGeometry(fitted_geometry(wanted, available_geometry(&window)));
  window.setFont(QFont(QStringLiteral("Arial"), 11));
  // The window's own rules come last, so they win over common rules of equal specificity.
  window.setStyleSheet(common_style() + own_style);
  auto* central = new QWidget(&window);
  central->setObjectName(QStringLiteral("ownFrameCentral"));
  // The main window takes ownership of the central widget, and the column created on that widget
  // goes with it.
  window.setCentralWidget(central);
  auto* column = new QVBoxLayout(central);
  column->setContentsMargins(15, 15, 15, 15);
  column->setSpacing(10);
  return column;
}

QLabel* field_label(QWidget* parent, const QString& key, LabelFit fit) {
  QLabel* label = fit == LabelFit::wraps ? new FieldLabel(parent) : new QLabel(parent);
  // The key "b" gives the object name "b_label".
  label->setObjectName(key + QStringLiteral("_label"));
  // Matches the QLabel[role="field"] rule that makes the text bold. It is set at creation because
  // Qt does not restyle a widget by itself when a property changes later.
  label->setProperty("role", QStringLiteral("field"));
  return label;
}

}  // namespace corvalen::prestressed
