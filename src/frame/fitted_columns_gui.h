#pragma once

#include <vector>

class QTableWidget;

namespace corvalen {

// The widths of columns sized to their contents within `available` pixels: each column as wide as
// its cells and its header on one line when they all fit; otherwise the headers are narrowed
// alike (never below their cells, nor below `min_width`) so that every column shows, and their
// texts wrap.
std::vector<int> fitted_widths(const std::vector<int>& cells, const std::vector<int>& headers, int available,
                               int min_width = 60);

// Sizes a table's columns so: every column visible where the table is wide enough for its cells,
// the header made as tall as its wrapped texts need.
void fit_columns_to_width(QTableWidget& table);

}  // namespace corvalen
