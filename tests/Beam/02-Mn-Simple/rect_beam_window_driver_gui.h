#pragma once

#include <QString>
#include <QStringList>
#include <QTableWidget>
#include <utility>
#include <vector>

#include "frame/standard_frame_gui.h"
#include "support/typing_gui.h"

// Fills and reads the windows of the rectangular-beam flexure calculators in their tests.
namespace corvalen::testing {

// Field keys and the texts to type into them, in order.
using Typed = std::vector<std::pair<const char*, const char*>>;

inline void type_inputs(StandardFrame& w, const Typed& typed) {
  for (const auto& [key, text] : typed) retype(w.entry(key), QString::fromUtf8(text));
}

// Every cell of a table row, an empty text where a cell holds no item.
inline QStringList row_texts(const QTableWidget* table, int row) {
  QStringList cells;
  for (int c = 0; c < table->columnCount(); ++c) cells << (table->item(row, c) ? table->item(row, c)->text() : "");
  return cells;
}

}  // namespace corvalen::testing
