/*
 * Judges and reads the typed rows of the layers table. scan_layers only classifies rows, to tell
 * whether a calculation or a section drawing is possible; read_layers and read_drawn_layers build
 * the bar layers or fail with the text that is not a number. Blank rows are tolerated throughout,
 * but a half-typed row holds back the calculation in the scan while the readers skip it.
 */
#include "Column/02-P-M/interaction/layers_table.h"

#include "base/input_number.h"
#include "base/number_text.h"

namespace corvalen::interaction {

namespace {

enum class RowKind { valid, blank, partial, non_number };

// Holds a reference to the row's text, so a Cell must not outlive its row.
struct Cell {
  const char* key;
  const QString& text;
};

// Cells are judged from left to right and the first one that is not a positive number decides. An
// empty n makes the row blank whatever follows; 4, empty, 50 is partial, and so is a zero or
// negative value.
RowKind classify(const LayerCells& row) {
  const Cell cells[] = {{"n", row.n}, {"db", row.db}, {"d", row.d}};
  for (int i = 0; i < 3; ++i) {
    const InputNumber number = parse_input_number(cells[i].text);
    if (number.kind == InputNumber::Kind::invalid) return RowKind::non_number;
    if (number.kind == InputNumber::Kind::missing) return i == 0 ? RowKind::blank : RowKind::partial;
    // Written as a negation so that NaN, for which every comparison is false, counts as partial
    // too.
    if (!(number.value > 0.0)) return RowKind::partial;
  }
  return RowKind::valid;
}

Failure not_a_number(const char* key, const QString& text) {
  return Failure{qformat("{}: '{}' is not a number", key, text)};
}

}  // namespace

LayerScan scan_layers(const std::vector<LayerCells>& rows, bool for_calculate, bool for_section) {
  LayerScan scan;
  if (for_calculate && rows.size() >= 2) {
    int valid = 0;
    bool partial = false;
    for (const LayerCells& row : rows) {
      const RowKind kind = classify(row);
      if (kind == RowKind::non_number) {
        scan.non_number = true;
        return scan;
      }
      if (kind == RowKind::partial) {
        // One partial row settles the answer, so later rows are not looked at, not even for a text
        // that is not a number.
        partial = true;
        break;
      }
      if (kind == RowKind::valid) ++valid;
    }
    // Blank rows do not count against the table: valid, blank, valid is enough.
    scan.enough_layers = !partial && valid >= 2;
  }
  if (for_section) {
    for (const LayerCells& row : rows) {
      const RowKind kind = classify(row);
      if (kind == RowKind::non_number) {
        scan.non_number = true;
        scan.enough_layers = false;
        return scan;
      }
      // One valid row is enough for a drawing, so the scan stops there; blank and partial rows
      // before it are passed over.
      if (kind == RowKind::valid) {
        scan.any_layer = true;
        break;
      }
    }
  }
  return scan;
}

Outcome<std::vector<BarLayer>> read_layers(const std::vector<LayerCells>& rows) {
  std::vector<BarLayer> layers;
  for (const LayerCells& row : rows) {
    // A row with an empty cell is skipped before parsing, so a bad text beside it raises no
    // failure. Zero and negative numbers are kept as layers here.
    if (row.n.trimmed().isEmpty() || row.db.trimmed().isEmpty() || row.d.trimmed().isEmpty()) continue;
    double values[3];
    const Cell cells[] = {{"n", row.n}, {"db", row.db}, {"d", row.d}};
    for (int i = 0; i < 3; ++i) {
      const InputNumber number = parse_input_number(cells[i].text);
      if (!number.is_number()) return not_a_number(cells[i].key, cells[i].text);
      values[i] = number.value;
    }
    layers.push_back(make_layer(values[0], values[1], values[2]));
  }
  return layers;
}

Outcome<std::vector<BarLayer>> read_drawn_layers(const std::vector<LayerCells>& rows) {
  std::vector<BarLayer> drawn;
  for (const LayerCells& row : rows) {
    // Read one row at a time, so the first row with a text that is not a number fails the whole
    // drawing, while rows with a zero or negative value are dropped silently.
    const Outcome<std::vector<BarLayer>> read = read_layers({row});
    if (!read.ok()) return read.failure();
    for (const BarLayer& layer : read.value())
      if (layer.n > 0.0 && layer.db > 0.0 && layer.d > 0.0) drawn.push_back(layer);
  }
  return drawn;
}

}  // namespace corvalen::interaction
