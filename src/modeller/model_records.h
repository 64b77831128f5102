#pragma once

// The model of a two-way slab frame: slab panels, beams, columns and capitals (drop panels), each in
// an ordered list and labelled by its place in it. Plan coordinates in metres: x grows with the X
// grid lines' order, y with the Y grid lines'; "left/right/bottom/top" mean toward smaller x,
// larger x, smaller y, larger y.

#include <QString>
#include <cstdint>
#include <vector>

namespace corvalen::modeller {

// A beam, column or capital keeps its id for its whole life; labels follow list places and change
// when an earlier record is deleted, ids never do.
using RecordId = std::uint64_t;

enum class SlabPosition { below, above };
enum class Alignment { center, north, south, east, west };

QString slab_position_text(SlabPosition position);  // "Below", "Above"
QString alignment_text(Alignment alignment);        // "Center", "North", ...

struct SlabRecord {
  QString label;  // "S1", ...
  double x_start = 0, y_start = 0;
  double len_x = 0, len_y = 0;
  double thickness = 0;
};

// Footprint rectangle in plan; the longer side is the beam's length. `h` hangs down from the
// slab's top face.
struct BeamRecord {
  RecordId id = 0;
  QString label;  // "B1", ...
  double x_start = 0, y_start = 0, len_x = 0, len_y = 0;
  double b = 0, h = 0;
};

struct ColumnRecord {
  RecordId id = 0;
  QString label;  // "C1-B" under the slab, "C1-A" on top of it
  double x = 0, y = 0;  // centre
  double w = 0;         // size along x
  double d = 0;         // size along y
  double h = 0;
  SlabPosition slab_position = SlabPosition::below;
  Alignment alignment = Alignment::center;
};

// A drop panel placed on a grid intersection (x, y), reaching `left` toward smaller x and so on
// from that point, `h` deep below the slab's bottom face.
struct CapitalRecord {
  RecordId id = 0;
  QString label;  // "CP1", ...
  double x = 0, y = 0;
  double left = 0, right = 0, bottom = 0, top = 0;
  double h = 0;
};

// The four lists. Adding and removing go through here so labels always equal places and every
// beam, column and capital gets an id.
struct ModelRecords {
  std::vector<SlabRecord> slabs;
  std::vector<BeamRecord> beams;
  std::vector<ColumnRecord> columns;
  std::vector<CapitalRecord> capitals;
  RecordId next_id = 1;

  RecordId add_beam(BeamRecord beam);
  RecordId add_column(ColumnRecord column);
  RecordId add_capital(CapitalRecord capital);
  // Appends without relabelling (bulk generation relabels once at its end).
  RecordId append_beam(BeamRecord beam);
  RecordId append_column(ColumnRecord column);
  void remove_beam(std::size_t index);
  void remove_column(std::size_t index);
  void remove_capital(std::size_t index);
};

void renumber_slabs(std::vector<SlabRecord>& slabs);
void renumber_beams(std::vector<BeamRecord>& beams);
// The suffix "-A"/"-B" follows each column's slab position.
void renumber_columns(std::vector<ColumnRecord>& columns);
void renumber_capitals(std::vector<CapitalRecord>& capitals);

}  // namespace corvalen::modeller
