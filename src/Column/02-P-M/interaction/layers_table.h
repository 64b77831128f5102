#pragma once

#include <QString>
#include <vector>

#include "Column/02-P-M/interaction/bar_layer.h"
#include "base/outcome.h"

namespace corvalen::interaction {

// The three typed cells of one row of the layers table: n, db (mm) and d (mm).
struct LayerCells {
  QString n, db, d;
};

// What the gate learns from the layers table. Rows are read cell by cell from n to d, stopping at
// the first blank cell or the first value that is not > 0: a row of three numbers > 0 is a valid
// layer, a row stopped at a blank first cell is blank, any other row is partly filled.
struct LayerScan {
  bool enough_layers = false;  // two rows at least, no partly filled row, two valid layers at least
  bool any_layer = false;      // one valid layer at least (the section drawing's rule)
  bool non_number = false;     // a cell that was read holds a text that is not a number
};

// The two scans of the gate. `for_calculate`: Calculate is still on after the fields, so the rows
// are read for Calculate's rule (which ends at the first partly filled row); `for_section`: b, h
// and cover are > 0, so the rows are read up to the first valid layer. A scan that does not run
// reads no cell.
LayerScan scan_layers(const std::vector<LayerCells>& rows, bool for_calculate, bool for_section);

// The layers a calculation uses: every row whose three cells are non-blank, in table order, with
// its area from n and db; rows with a blank cell are skipped. A cell that is not a number fails
// with "n: 'abc' is not a number".
Outcome<std::vector<BarLayer>> read_layers(const std::vector<LayerCells>& rows);

// The layers the section drawing shows: every row of three numbers > 0, in table order; rows with
// a blank cell or a value ≤ 0 are passed over. A cell that is not a number fails (its text as in
// read_layers).
Outcome<std::vector<BarLayer>> read_drawn_layers(const std::vector<LayerCells>& rows);

}  // namespace corvalen::interaction
