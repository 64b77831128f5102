#pragma once

// The model builder, the first half of every refresh: reads the geometry fields, repairs bad ones,
// builds the grid, generates columns and beams when asked, drops duplicate beams, rebuilds the slab
// panels and checks every capital against the drop-panel rules.

#include <QString>
#include <variant>
#include <vector>

#include "modeller/grid.h"
#include "modeller/model_records.h"

namespace corvalen::modeller {

// Beyond these a refresh would build more records than a plan can hold in memory; no real
// two-way slab comes near them.
inline constexpr int kMaxSpans = 100;
inline constexpr double kMaxSpanLength = 100.0;  // m

enum class AutoColumnsPosition { below, above, both };

// The fields of the "Draw Slab" tab as typed, with the switches the builder obeys.
struct GeometryInputs {
  QString spans_x = QStringLiteral("3");
  QString lengths_x = QStringLiteral("5,5,5");
  QString spans_y = QStringLiteral("2");
  QString lengths_y = QStringLiteral("4,4");
  QString thickness = QStringLiteral("0.2");
  bool auto_columns = false;
  AutoColumnsPosition auto_columns_position = AutoColumnsPosition::below;
  QString column_dims = QStringLiteral("0.3,0.4");
  QString column_heights = QStringLiteral("3.0");
  bool auto_beams = false;
  bool drawing_column = false;  // no columns are generated while the column drawing mode is on
};

enum class GeometryField { spans_x, lengths_x, spans_y, lengths_y, thickness, column_dims, column_heights, beams };

// What the builder asks of the window, in the order it happened: a field's new text, a warning box
// (shown at once; the refresh goes on when it is closed), a line on standard output.
struct FieldRewrite {
  GeometryField field;
  QString text;
};
struct WarningBox {
  QString title;
  QString text;
};
struct ConsoleLine {
  QString text;
};
using BuilderEvent = std::variant<FieldRewrite, WarningBox, ConsoleLine>;

struct BuildReport {
  Grid grid;
  std::vector<BuilderEvent> events;
};

// Steps 1 to 11 of a refresh over `records` (changed in place: generated columns and beams,
// duplicate beams dropped, slabs rebuilt, labels renumbered).
BuildReport build_model(const GeometryInputs& inputs, ModelRecords& records);

// The Beams field: each beam's x_start, y_start, len_x, len_y, b and h joined by commas, the
// beams by ";".
QString beams_field_text(const std::vector<BeamRecord>& beams);

// Numbers written back into fields: shortest texts that read back, joined by commas.
QString number_list_text(const std::vector<double>& values);

}  // namespace corvalen::modeller
