#pragma once

// The modeller's document: the record lists, the grid and the column areas of the last refresh,
// and what the views are asked to show. Views follow `changed`, which only a refresh emits, so the
// refresh is the one place where the plan scene, the 3D scene and the tables are rebuilt.

#include <QObject>
#include <QSet>
#include <vector>

#include "modeller/calc.h"
#include "modeller/grid.h"
#include "modeller/model_builder.h"
#include "modeller/model_records.h"

namespace corvalen::modeller {

struct LabelOptions {
  bool beams = true, columns = true, capitals = true, slabs = true, grid = true;
};

// The columns chosen for an overlay, by record id: a deletion relabels the columns, and each
// choice stays on the column it was made for.
using ColumnSelection = QSet<RecordId>;

// Overlays of both views.
struct Overlays {
  bool punch_areas = false, trib_areas = false, control_areas = false, loads = false, wd_wl = false;
  ColumnSelection selected_trib_grids, selected_control_grids;
};

struct ViewState {
  LabelOptions labels;
  Overlays overlays;
  double wd = 0, wl = 0;  // the surface loads written on the slabs, as last read
};

struct ModelState {
  ModelRecords records;
  Grid grid;
  std::vector<AreaRecord> areas;
  ViewState view;
};

class SlabModel : public QObject {
  Q_OBJECT

 public:
  explicit SlabModel(QObject* parent = nullptr);

  const ModelState& state() const { return state_; }
  const ModelRecords& records() const { return state_.records; }
  // Record edits; the caller refreshes afterwards.
  ModelRecords& records() { return state_.records; }
  const Grid& grid() const { return state_.grid; }
  const std::vector<AreaRecord>& areas() const { return state_.areas; }
  ViewState& view() { return state_.view; }
  const ViewState& view() const { return state_.view; }

  // The builder's half of a refresh: records and grid rebuilt from the geometry inputs.
  BuildReport build(const GeometryInputs& inputs);
  // The areas from the current records and grid; refused inputs leave the previous areas.
  Outcome<AreaInputs> calculate_areas_and_loads(const AreaInputTexts& texts);

  // Ends a refresh: every view rebuilds from the state, in the order they connected.
  void publish() { emit changed(); }

 signals:
  void changed();

 private:
  ModelState state_;
};

}  // namespace corvalen::modeller
