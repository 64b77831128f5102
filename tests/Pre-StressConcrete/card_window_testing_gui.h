#pragma once

#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <vector>

#include "frame/card_frame_gui.h"
#include "frame/chart_window_gui.h"
#include "plot/figure_canvas_gui.h"
#include "support/frame_driver_gui.h"

// Driving a card-frame window in tests: its language chosen by the selector's item text, its
// tables and buttons read as shown, its chart windows found.
namespace corvalen::testing {

inline QStringList table_headers(const QTableWidget* table) {
  QStringList out;
  for (int c = 0; c < table->columnCount(); ++c)
    out << (table->horizontalHeaderItem(c) ? table->horizontalHeaderItem(c)->text() : QString());
  return out;
}

// Every row of a table as shown.
inline std::vector<QStringList> table_rows(const QTableWidget* table) {
  std::vector<QStringList> rows;
  for (int r = 0; r < table->rowCount(); ++r) rows.push_back(row_texts(table, r));
  return rows;
}

// A button's text as the user reads it (its "&" written twice so that it is no mnemonic).
inline QString shown_text(const QPushButton* button) { return QString(button->text()).replace("&&", "&"); }

// The chart windows of an owner on screen, oldest first.
template <class Chart = ChartWindow>
std::vector<Chart*> open_charts(const QWidget& owner) {
  std::vector<Chart*> out;
  for (Chart* c : owner.findChildren<Chart*>(QString(), Qt::FindDirectChildrenOnly))
    if (c->isVisible()) out.push_back(c);
  return out;
}

}  // namespace corvalen::testing
