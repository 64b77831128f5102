/*
 * Flattens the layers table and the check boxes into keyed entries of FrameInputs and reads them
 * back by the same keys. Rows are numbered from 0 without gaps, and that numbering is the only
 * record of how many there are.
 */
#include "Column/02-P-M/interaction/interaction_inputs.h"

namespace corvalen::interaction {

namespace {

QString cell_key(int row, const char* column) {
  return kLayersKey + QLatin1Char('/') + QString::number(row) + QLatin1Char('/') + QLatin1String(column);
}

}  // namespace

void put_layer_cells(FrameInputs& raw, const std::vector<LayerCells>& rows) {
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    raw.set_field(cell_key(r, "n"), rows[r].n);
    raw.set_field(cell_key(r, "db"), rows[r].db);
    raw.set_field(cell_key(r, "d"), rows[r].d);
  }
}

std::vector<LayerCells> layer_cells(const FrameInputs& raw) {
  std::vector<LayerCells> rows;
  // The first row without an "n" entry ends the table, which is why put_layer_cells writes blank
  // cells too.
  for (int r = 0; raw.has_field(cell_key(r, "n")); ++r)
    rows.push_back({raw.field_text(cell_key(r, "n")), raw.field_text(cell_key(r, "db")), raw.field_text(cell_key(r, "d"))});
  return rows;
}

void put_check(FrameInputs& raw, const QString& key, bool ticked) { raw.set_option(key, ticked ? 1 : 0, QString()); }

bool is_ticked(const FrameInputs& raw, const QString& key) { return raw.option_index(key) == 1; }

}  // namespace corvalen::interaction
